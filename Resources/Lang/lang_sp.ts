<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QObject</name>
    <message>
        <source>Listening port %1 is occupied, now reset the modbus interface to enable status</source>
        <translation>El puerto de escucha %1 está ocupado; se restablece el estado de activación de la interfaz Modbus</translation>
    </message>
    <message>
        <source>Emergency Stop Warning</source>
        <translation>Alarma de parada de emergencia</translation>
    </message>
    <message>
        <source>Laser Warning</source>
        <translation>Alarma del láser</translation>
    </message>
    <message>
        <source>Cool Water Warning</source>
        <translation>Alarma del enfriador de agua</translation>
    </message>
    <message>
        <source>Cannot write the file %1</source>
        <translation>No se puede escribir el archivo %1</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Rectangle Tube</source>
        <translation>Tubo rectangular</translation>
    </message>
    <message>
        <source>Circle Tube</source>
        <translation>Tubo redondo</translation>
    </message>
    <message>
        <source>Obround Tube</source>
        <translation>Tubo oblongo</translation>
    </message>
    <message>
        <source>Ellipse Tube</source>
        <translation>Tubo elíptico</translation>
    </message>
    <message>
        <source>L-shape Tube</source>
        <translation>Perfil en L</translation>
    </message>
    <message>
        <source>U-shape Tube</source>
        <translation>Perfil en U</translation>
    </message>
    <message>
        <source>H-shape Tube</source>
        <translation>Perfil en H</translation>
    </message>
    <message>
        <source>Plane</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>Revolution Tube</source>
        <translation>Tubo de revolución</translation>
    </message>
    <message>
        <source>Others Tube</source>
        <translation>Otro tubo</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
</context>
</TS>
