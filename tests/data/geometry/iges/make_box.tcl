pload MODELING DATAEXCHANGE
box b 10 20 30
brepiges b box.igs
exit
