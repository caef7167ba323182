<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>QObject</name>
    <message>
        <source>Listening port %1 is occupied, now reset the modbus interface to enable status</source>
        <translation>Порт прослушивания %1 занят, состояние включения интерфейса Modbus сброшено</translation>
    </message>
</context>
</TS>
