pload MODELING
pcylinder outer 20 100
pcylinder inner 18 100
bcut tube outer inner
pcylinder drill 5 60
trotate drill 0 0 0 1 0 0 90
ttranslate drill 0 -30 50
bcut holed tube drill
incmesh holed 0.5
tcopy holed moved
ttranslate moved 0 0 150
circle c 0 0 0 10
offset oc c 2 0 0 1
mkedge oe oc
compound holed moved oe doc
save doc tube.brep
exit
