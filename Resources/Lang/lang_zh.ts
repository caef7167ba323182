<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>Listening port %1 is occupied, now reset the modbus interface to enable status</source>
        <translation>监听端口 %1 已被占用，现已重置 Modbus 接口的启用状态</translation>
    </message>
    <message>
        <source>Emergency Stop Warning</source>
        <translation>急停报警</translation>
    </message>
    <message>
        <source>Laser Warning</source>
        <translation>激光器报警</translation>
    </message>
    <message>
        <source>Cool Water Warning</source>
        <translation>冷水机报警</translation>
    </message>
    <message>
        <source>Cannot write the file %1</source>
        <translation>无法写入文件 %1</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Rectangle Tube</source>
        <translation>矩形管</translation>
    </message>
    <message>
        <source>Circle Tube</source>
        <translation>圆管</translation>
    </message>
    <message>
        <source>Obround Tube</source>
        <translation>腰圆管</translation>
    </message>
    <message>
        <source>Ellipse Tube</source>
        <translation>椭圆管</translation>
    </message>
    <message>
        <source>L-shape Tube</source>
        <translation>角钢</translation>
    </message>
    <message>
        <source>U-shape Tube</source>
        <translation>槽钢</translation>
    </message>
    <message>
        <source>H-shape Tube</source>
        <translation>H型钢</translation>
    </message>
    <message>
        <source>Plane</source>
        <translation>平面</translation>
    </message>
    <message>
        <source>Revolution Tube</source>
        <translation>回转体管</translation>
    </message>
    <message>
        <source>Others Tube</source>
        <translation>其他管</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
</context>
</TS>
