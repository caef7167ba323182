<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>QObject</name>
    <message>
        <source>Listening port %1 is occupied, now reset the modbus interface to enable status</source>
        <translation>Порт прослушивания %1 занят, состояние включения интерфейса Modbus сброшено</translation>
    </message>
    <message>
        <source>Emergency Stop Warning</source>
        <translation>Аварийная остановка</translation>
    </message>
    <message>
        <source>Laser Warning</source>
        <translation>Авария лазера</translation>
    </message>
    <message>
        <source>Cool Water Warning</source>
        <translation>Авария охладителя</translation>
    </message>
    <message>
        <source>Cannot write the file %1</source>
        <translation>Не удаётся записать файл %1</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Rectangle Tube</source>
        <translation>Прямоугольная труба</translation>
    </message>
    <message>
        <source>Circle Tube</source>
        <translation>Круглая труба</translation>
    </message>
    <message>
        <source>Obround Tube</source>
        <translation>Овальная труба</translation>
    </message>
    <message>
        <source>Ellipse Tube</source>
        <translation>Эллиптическая труба</translation>
    </message>
    <message>
        <source>L-shape Tube</source>
        <translation>Уголок</translation>
    </message>
    <message>
        <source>U-shape Tube</source>
        <translation>Швеллер</translation>
    </message>
    <message>
        <source>H-shape Tube</source>
        <translation>Двутавр</translation>
    </message>
    <message>
        <source>Plane</source>
        <translation>Плоскость</translation>
    </message>
    <message>
        <source>Revolution Tube</source>
        <translation>Труба вращения</translation>
    </message>
    <message>
        <source>Others Tube</source>
        <translation>Другая труба</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
</context>
</TS>
