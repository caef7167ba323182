<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QObject</name>
    <message>
        <source>Listening port %1 is occupied, now reset the modbus interface to enable status</source>
        <translation>El puerto de escucha %1 está ocupado; se restablece el estado de activación de la interfaz Modbus</translation>
    </message>
</context>
</TS>
