<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>Listening port %1 is occupied, now reset the modbus interface to enable status</source>
        <translation>监听端口 %1 已被占用，现已重置 Modbus 接口的启用状态</translation>
    </message>
</context>
</TS>
