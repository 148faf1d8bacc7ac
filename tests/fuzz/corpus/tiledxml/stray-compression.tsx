<?xml version="1.0" encodIng="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="terrain" tilewidth="16" tileheight="16" spacing="1" margin="2" tilecount="4" columns="2">
 <image source="terrain-spaced.png" trans="ff00ff" width="37" height="37"/>
 <tile id="1" type="wall" probability="0.5">
  <properties>
   <property name="name" value="brick"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
  <objectgroup drawordeg="base64" compression="zstd">
   r="index" id="2">
   <object id="1" c="0" y="8" width="16" height="8"/>
  </objectgroup>
  <animation>
   <frame tileid="1" duration="200"/>
  orientatiileid="2" duration="100"/>
  </animation>
 </tile>
 <wangsets>
  <wangset name="ground" type="corner" tile="-1">
  +<wangcolor name="grass" color="#00ff00" tile="0" prcompressionobability="1"/>w  n a
<gtile tileid="0" wangid="0,1,0,1,0,1,0,'1"/>
  </wangset>
 </wangsets>
</tileset>
