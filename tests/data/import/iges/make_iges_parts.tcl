# Tube parts for the IGES import tests, modelled and written by the modelling
# library's own command interpreter:
#   occt-draw -b -c "set outdir DIR; source make_iges_parts.tcl; exit"
# Every part is written with brepiges in the writer's default mode (faces),
# but for the solid bar written as a B-rep solid.
# The interpreter keeps shapes in Tcl variables: procedures declare the names
# they make global.
pload MODELING DATAEXCHANGE

proc write_part {shape name} {
    global outdir $shape
    brepiges $shape $outdir/$name.igs
}

# Round tube along Z: outer radius 50, wall 5, length 300.
pcylinder rz_out 50 300
pcylinder rz_in 45 300
bcut round_z rz_out rz_in
write_part round_z round_z

# Rounded rectangle 80 x 50 with corner radius 5 (sharp 70 x 40 inside, wall
# 5), 400 long along Y, turned 30 degrees about its own axis.
proc rounded_rect {name w h r len} {
    global $name ${name}_a ${name}_b ${name}_u ${name}_c0 ${name}_c1 ${name}_c2 ${name}_c3
    box ${name}_a [expr {-$w/2.0+$r}] 0 [expr {-$h/2.0}] [expr {$w-2*$r}] $len $h
    box ${name}_b [expr {-$w/2.0}] 0 [expr {-$h/2.0+$r}] $w $len [expr {$h-2*$r}]
    bfuse ${name}_u ${name}_a ${name}_b
    set i 0
    foreach {x z} [list [expr {$w/2.0-$r}] [expr {$h/2.0-$r}] [expr {-$w/2.0+$r}] [expr {$h/2.0-$r}] \
                       [expr {-$w/2.0+$r}] [expr {-$h/2.0+$r}] [expr {$w/2.0-$r}] [expr {-$h/2.0+$r}]] {
        pcylinder ${name}_c$i $r $len
        trotate ${name}_c$i 0 0 0 1 0 0 -90
        ttranslate ${name}_c$i $x 0 $z
        bfuse ${name}_u ${name}_u ${name}_c$i
        incr i
    }
    unifysamedom $name ${name}_u
}
rounded_rect rect_out 80 50 5 400
box rect_in -35 0 -20 70 400 40
bcut rect_turned rect_out rect_in
trotate rect_turned 0 0 0 0 1 0 30
ttranslate rect_turned 15 20 -7
write_part rect_turned rect_turned30

# Obround tube along Y: 100 wide, 40 high, wall 4, 250 long.
proc obround {name w h len} {
    global $name ${name}_b ${name}_l ${name}_r ${name}_u
    set r [expr {$h/2.0}]
    box ${name}_b [expr {-$w/2.0+$r}] 0 [expr {-$r}] [expr {$w-$h}] $len $h
    pcylinder ${name}_l $r $len
    trotate ${name}_l 0 0 0 1 0 0 -90
    copy ${name}_l ${name}_r
    ttranslate ${name}_l [expr {-$w/2.0+$r}] 0 0
    ttranslate ${name}_r [expr {$w/2.0-$r}] 0 0
    bfuse ${name}_u ${name}_b ${name}_l
    bfuse ${name}_u ${name}_u ${name}_r
    unifysamedom $name ${name}_u
}
obround ob_out 100 40 250
obround ob_in 92 32 250
bcut obround_y ob_out ob_in
write_part obround_y obround_y

# Open profiles along Y, 300 long, from their outlines in the XZ plane.
proc profile {name len args} {
    global $name ${name}_w ${name}_f
    eval polyline ${name}_w $args
    mkplane ${name}_f ${name}_w
    prism $name ${name}_f 0 $len 0
}
# L: legs 60 (X) and 40 (Z), 5 thick.
profile angle_l 300  0 0 0  60 0 0  60 0 5  5 0 5  5 0 40  0 0 40  0 0 0
write_part angle_l angle_l
# U: 80 wide, 50 high, 6 thick, opening up.
profile channel_u 300  0 0 0  80 0 0  80 0 50  74 0 50  74 0 6  6 0 6  6 0 50  0 0 50  0 0 0
write_part channel_u channel_u
# H: flanges 100 wide and 8 thick, 120 high, web 6 thick.
profile beam_h 300  0 0 0  100 0 0  100 0 8  53 0 8  53 0 112  100 0 112  100 0 120 \
    0 0 120  0 0 112  47 0 112  47 0 8  0 0 8  0 0 0
write_part beam_h beam_h

# Solid round bar along X: radius 20, 300 long.
pcylinder bar 20 300
trotate bar 0 0 0 0 1 0 90
write_part bar bar_x

# Round tube along Y (radius 40, wall 3, 600 long) drilled through both walls
# at four places (eight hole outlines), and
# a cross cut: a 10 wide ring removed at y = 300 leaves two pieces.
pcylinder ht_out 40 600
pcylinder ht_in 37 600
bcut holed ht_out ht_in
trotate holed 0 0 0 1 0 0 -90
set i 0
foreach {y angle} {100 0  200 90  420 45  500 180} {
    pcylinder hole$i 8 100
    ttranslate hole$i 0 0 -50
    trotate hole$i 0 0 0 0 1 0 90
    trotate hole$i 0 0 0 0 1 0 $angle
    ttranslate hole$i 0 $y 0
    bcut holed holed hole$i
    incr i
}
pcylinder ring 50 10
trotate ring 0 0 0 1 0 0 -90
ttranslate ring 0 300 0
bcut holed holed ring
write_part holed holed_crosscut

# Square tube 40 x 40 with corner radius 4 (wall 2), 300 long along Y, with a
# slot through its top wall: 40 long along Y, 10 wide, round ends.
rounded_rect sq_out 40 40 4 300
rounded_rect sq_in 36 36 2 300
bcut square_slot sq_out sq_in
box slot_mid -5 130 0 10 40 30
pcylinder slot_a 5 30
ttranslate slot_a 0 130 0
pcylinder slot_b 5 30
ttranslate slot_b 0 170 0
bcut square_slot square_slot slot_mid
bcut square_slot square_slot slot_a
bcut square_slot square_slot slot_b
write_part square_slot square_slot

# Stepped shaft of revolution about Z: radius 30 for 100, then radius 20 for 80.
polyline shaft_w 0 0 0  30 0 0  30 0 100  20 0 100  20 0 180  0 0 180  0 0 0
mkplane shaft_f shaft_w
revol shaft shaft_f 0 0 0 0 0 1 360
write_part shaft shaft_z

# Wires only: a file that holds no surface at all.
polyline only_wire 0 0 0 100 0 0 100 100 0
write_part only_wire wire_only

# Tubes of hostile size along Y: 10 long with radius 1000 (wall 5), and a
# 40 mm tube exported in micrometres (radius 20000, wall 2000).
pcylinder wide_out 1000 10
pcylinder wide_in 995 10
bcut wide_short wide_out wide_in
trotate wide_short 0 0 0 1 0 0 -90
write_part wide_short wide_short
pcylinder micro_out 20000 100000
pcylinder micro_in 18000 100000
bcut micro_tube micro_out micro_in
trotate micro_tube 0 0 0 1 0 0 -90
write_part micro_tube micrometre_tube

# Bare cylindrical surfaces along Y (radius 30, 200 long): a tube's outer
# skin with no inner face, written as the trimmed side face of a cylinder
# and as a bare surface of revolution without trimming curves.
pcylinder skin 30 200
trotate skin 0 0 0 1 0 0 -90
explode skin f
write_part skin_1 bare_side_face
cylinder skin_surface 0 0 0 0 1 0 30
trimv bare_surface skin_surface 0 200
write_part bare_surface bare_trimmed_surface

# A part that is no tube: a spring (a 3 mm wire wound 4.8 times round
# 20 mm, 24 high).
cylinder coil_axis 0 0 0 0 0 1 20
line coil_line 0 0 1 0.8
mkedge coil_edge coil_line coil_axis 0 30
build3d coil_edge
wire coil_path coil_edge
circle coil_circle 20 0 0 0 1 0 3
mkedge coil_rim coil_circle
wire coil_rim_wire coil_rim
mkplane coil_section coil_rim_wire
pipe spring coil_path coil_section
write_part spring spring

# A slab 3000 x 300 x 3000 with a bore of radius 50 along Y: its bore lies
# farther inside than any tube's wall, where the contour building gives up.
box slab -1500 0 -1500 3000 300 3000
pcylinder slab_bore 50 300
trotate slab_bore 0 0 0 1 0 0 -90
bcut bored_slab slab slab_bore
write_part bored_slab bored_slab

# Solid bars, no bore, each written as another CAD system writes it.
# Round bar along Y, radius 15, 200 long, written as a B-rep solid (a
# manifold solid entity instead of loose faces).
pcylinder solid_bar 15 200
trotate solid_bar 0 0 0 1 0 0 -90
param write.iges.brep.mode 1
write_part solid_bar solid_bar_brep
param write.iges.brep.mode 0
# Cylinder along Z, radius 25, 150 long, away from the origin, every surface
# and curve a B-spline.
pcylinder spline_bar_exact 25 150
ttranslate spline_bar_exact 40 -20 10
nurbsconvert spline_bar spline_bar_exact
write_part spline_bar solid_cylinder_splines
# Cylinder along Y, radius 50, 100 long, as four separate faces that share
# no edge: the side in two halves and the two end discs.
cylinder four_side 0 0 0 0 1 0 50
mkface four_side_a four_side 0 pi 0 100
mkface four_side_b four_side pi 2*pi 0 100
circle four_rim 0 0 0 0 1 0 50
mkedge four_rim_edge four_rim
wire four_rim_wire four_rim_edge
mkplane four_end_0 four_rim_wire
copy four_end_0 four_end_1
ttranslate four_end_1 0 100 0
compound four_side_a four_side_b four_end_0 four_end_1 four_faces
write_part four_faces four_face_cylinder

# Round bars along Y, radius 15, 200 long, as a side face and two end discs
# that share no edge with it, written in the unit given as a file of the
# stated resolution in millimetres (the writer's "User" precision): the discs
# lie gap off the side's rims along the axis.  With lean the discs lie on the
# rims' planes and only their rims lie lean off them: the reader gives those
# edges that tolerance, while the file states a resolution far below it.
proc gap_bar {name gap lean resolution {unit MM}} {
    global $name ${name}_s ${name}_side ${name}_p0 ${name}_p1 ${name}_c0 ${name}_c1
    global ${name}_e0 ${name}_e1 ${name}_w0 ${name}_w1 ${name}_d0 ${name}_d1
    cylinder ${name}_s 0 0 0 0 1 0 15
    mkface ${name}_side ${name}_s 0 2*pi 0 200
    plane ${name}_p0 0 [expr {-$gap}] 0 0 1 0
    plane ${name}_p1 0 [expr {200 + $gap}] 0 0 1 0
    circle ${name}_c0 0 [expr {-$gap - $lean}] 0 0 1 0 15
    circle ${name}_c1 0 [expr {200 + $gap + $lean}] 0 0 1 0 15
    foreach end {0 1} {
        mkedge ${name}_e$end ${name}_c$end
        wire ${name}_w$end ${name}_e$end
        mkface ${name}_d$end ${name}_p$end ${name}_w$end
    }
    compound ${name}_side ${name}_d0 ${name}_d1 $name
    param write.precision.mode 2
    param write.precision.val $resolution
    param write.iges.unit $unit
    write_part $name $name
    param write.iges.unit MM
    param write.precision.mode 0
}
gap_bar gap_bar_0005 0.005 0 0.05
gap_bar gap_bar_003 0.03 0 0.05
gap_bar gap_bar_01 0.1 0 0.05
gap_bar gap_bar_003_fine 0.03 0 1e-6
gap_bar gap_bar_003_inch 0.03 0 0.05 INCH
gap_bar lean_bar_003 0 0.03 1e-6
