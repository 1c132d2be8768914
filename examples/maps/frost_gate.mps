; made with a text editor
[Basic]
Format=2
Name=Frost Gate

[Map]
Theater=SNOW
X=4
Y=5
Width=64
Height=64

[Waypoints]
0=262
1=1239
2=2216
3=3193
4=4170

[Structures]
0=Neutral,Depot,256,1002,0,0
1=Neutral,Depot,256,1039,64,0

[Overlay]
Count=10
