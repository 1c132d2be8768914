; made with a text editor
[Basic]
Format=2
Name=Deep Mines

[Map]
Theater=INTERIOR
X=8
Y=9
Width=64
Height=64

[Waypoints]
0=786
1=1763
2=2740

[Structures]
0=Neutral,Depot,256,1006,0,0
1=Neutral,Depot,256,1043,64,0

[Overlay]
Count=30
