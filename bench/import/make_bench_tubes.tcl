# Round tubes for the IGES import benchmark, written by the modelling
# library's own interpreter:
#   occt-draw -b -c "set outdir DIR; source make_bench_tubes.tcl; exit"
# 200 mm across, wall 4, 6000 long along Y, with 40 and with 200 holes of
# 20 mm through the upper wall, spread along the tube and round it.
pload MODELING DATAEXCHANGE

pcylinder tube_out 100 6000
pcylinder tube_in 96 6000
bcut tube tube_out tube_in
trotate tube 0 0 0 1 0 0 -90

foreach count {40 200} {
    set tools {}
    for {set i 0} {$i < $count} {incr i} {
        pcylinder hole_$i 10 20
        ttranslate hole_$i 0 0 90
        trotate hole_$i 0 0 0 0 1 0 [expr {($i * 37) % 360}]
        ttranslate hole_$i 0 [expr {100 + $i * 5800.0 / $count}] 0
        lappend tools hole_$i
    }
    eval compound $tools holes_$count
    bcut holed_$count tube holes_$count
    brepiges holed_$count $outdir/tube_${count}_holes.igs
}
