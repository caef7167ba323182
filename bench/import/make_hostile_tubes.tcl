# Tubes of hostile size for the bounded-work benchmark, written by the
# modelling library's own interpreter:
#   occt-draw -b -c "set outdir DIR; source make_hostile_tubes.tcl; exit"
# wide_short: 10 long, radius 1000, wall 5, along Y.
# micrometre_tube: a 40 mm tube exported in micrometres (radius 20000,
# wall 2000, 100000 long), along Y.
pload MODELING DATAEXCHANGE

pcylinder wide_out 1000 10
pcylinder wide_in 995 10
bcut wide_short wide_out wide_in
trotate wide_short 0 0 0 1 0 0 -90
brepiges wide_short $outdir/wide_short.igs

pcylinder micro_out 20000 100000
pcylinder micro_in 18000 100000
bcut micro_tube micro_out micro_in
trotate micro_tube 0 0 0 1 0 0 -90
brepiges micro_tube $outdir/micrometre_tube.igs
