<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AddContourDlg</name>
    <message>
        <source>Circle</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Obround</source>
        <translation>Овал</translation>
    </message>
    <message>
        <source>Elips</source>
        <translation>Эллипс</translation>
    </message>
    <message>
        <source>Vgroove</source>
        <translation>V-паз</translation>
    </message>
    <message>
        <source>ReleaseVgroove</source>
        <translation>Разгрузочный V-паз</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The contour could not be added: %1</source>
        <translation>Не удалось добавить контур: %1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Пользовательский</translation>
    </message>
</context>
<context>
    <name>CAFStatusDlg</name>
    <message>
        <source>Jog Up</source>
        <translation>Толчком вверх</translation>
    </message>
    <message>
        <source>Jog Down</source>
        <translation>Толчком вниз</translation>
    </message>
    <message>
        <source>Focus Stop</source>
        <translation>Стоп фокуса</translation>
    </message>
    <message>
        <source>Focus Go Origin</source>
        <translation>Фокус: выход в ноль</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезапуск</translation>
    </message>
    <message>
        <source>Write Prop</source>
        <translation>Записать свойства</translation>
    </message>
    <message>
        <source>Update Prop</source>
        <translation>Обновить свойства</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>ECH properties were not written: the auto-focus head is not connected</source>
        <translation>Свойства ECH не записаны: головка автофокуса не подключена</translation>
    </message>
    <message>
        <source>ECH property write OK</source>
        <translation>Свойства ECH записаны</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>АДР.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>ИМЯ</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>ЗНАЧЕНИЕ</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Param Folder</source>
        <translation>Папка параметров</translation>
    </message>
    <message>
        <source>System Log</source>
        <translation>Системный журнал</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The system log cannot be opened: %1</source>
        <translation>Не удаётся открыть системный журнал: %1</translation>
    </message>
</context>
<context>
    <name>CArrayContourCmd</name>
    <message>
        <source>Graph Array</source>
        <translation>Массив чертежа</translation>
    </message>
</context>
<context>
    <name>CAttachLayerCmd</name>
    <message>
        <source>Set Layer</source>
        <translation>Назначить слой</translation>
    </message>
</context>
<context>
    <name>CBDirRotateCmd</name>
    <message>
        <source>Contour B-Axis Rotate</source>
        <translation>Поворот контура по оси B</translation>
    </message>
</context>
<context>
    <name>CBreakContourCmd</name>
    <message>
        <source>Contour Break</source>
        <translation>Разрыв контура</translation>
    </message>
</context>
<context>
    <name>CCardPlaceWatch</name>
    <message>
        <source>its FIFO frame index is %1, was %2</source>
        <translation>номер кадра FIFO %1, был %2</translation>
    </message>
    <message>
        <source>its homed axes are %1, were %2</source>
        <translation>оси после выхода в ноль: %1, были %2</translation>
    </message>
    <message>
        <source>%1 stands at %2, was at %3</source>
        <translation>%1 в положении %2, было %3</translation>
    </message>
</context>
<context>
    <name>CClearColdPointCmd</name>
    <message>
        <source>Clear Cold Point</source>
        <translation>Удалить точки охлаждения</translation>
    </message>
</context>
<context>
    <name>CClearGuideLineCmd</name>
    <message>
        <source>Clear Lead Line</source>
        <translation>Удалить подводящие линии</translation>
    </message>
</context>
<context>
    <name>CClearMicroLinkCmd</name>
    <message>
        <source>Clear Micro Link</source>
        <translation>Удалить микроперемычки</translation>
    </message>
</context>
<context>
    <name>CClearMotionBoundCmd</name>
    <message>
        <source>Clear Motion Bound</source>
        <translation>Удалить границы движения</translation>
    </message>
</context>
<context>
    <name>CCoatCancelHandler</name>
    <message>
        <source>Stop Coating...</source>
        <translation>Остановить обёртывание...</translation>
    </message>
</context>
<context>
    <name>CColdPointCmd</name>
    <message>
        <source>Add Cold Point</source>
        <translation>Добавить точку охлаждения</translation>
    </message>
</context>
<context>
    <name>CCombineContourCmd</name>
    <message>
        <source>Combine Contour</source>
        <translation>Объединить контуры</translation>
    </message>
</context>
<context>
    <name>CCombineLinkContourCmd</name>
    <message>
        <source>Combine Link Contour</source>
        <translation>Объединить связанные контуры</translation>
    </message>
</context>
<context>
    <name>CContourEdgeGapCmd</name>
    <message>
        <source>Contour Edge Gap</source>
        <translation>Зазор у кромки контура</translation>
    </message>
</context>
<context>
    <name>CContourGapCmd</name>
    <message>
        <source>Contour Gap</source>
        <translation>Зазор контура</translation>
    </message>
</context>
<context>
    <name>CContourReplacePtCmd</name>
    <message>
        <source>Replact Point</source>
        <translation>Заменить точку</translation>
    </message>
</context>
<context>
    <name>CCustomPLCDlg</name>
    <message>
        <source>Insert After</source>
        <translation>Вставить после</translation>
    </message>
    <message>
        <source>Insert Before</source>
        <translation>Вставить перед</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Step %1 has no registered action or lacks an editor of its parameters: nothing was saved. Delete or replace that step.</source>
        <translation>У шага %1 нет зарегистрированного действия или редактора параметров: ничего не сохранено. Удалите или замените этот шаг.</translation>
    </message>
    <message>
        <source>Save current changed settings?</source>
        <translation>Сохранить изменённые настройки?</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Add To Main Menu Button</source>
        <translation>Добавить кнопку в главное меню</translation>
    </message>
    <message>
        <source>Add Custom PLC</source>
        <translation>Добавить пользовательский PLC</translation>
    </message>
    <message>
        <source>Custom PLC%1</source>
        <translation>Пользовательский PLC %1</translation>
    </message>
    <message>
        <source>Not the correct file type</source>
        <translation>Неверный тип файла</translation>
    </message>
    <message>
        <source>System parameters import Failed</source>
        <translation>Импорт системных параметров не удался</translation>
    </message>
    <message>
        <source>System parameters import OK</source>
        <translation>Системные параметры импортированы</translation>
    </message>
    <message>
        <source>System parameters export OK</source>
        <translation>Системные параметры экспортированы</translation>
    </message>
    <message>
        <source>System parameters export Failed</source>
        <translation>Экспорт системных параметров не удался</translation>
    </message>
    <message>
        <source>Current changed parameters will be effective after software restart, restart the software now ?</source>
        <translation>Изменённые параметры вступят в силу после перезапуска программы. Перезапустить сейчас?</translation>
    </message>
    <message>
        <source>Fail to reboot!</source>
        <translation>Не удалось перезапустить!</translation>
    </message>
    <message>
        <source>There is no custom PLC group to hold steps: add a group first</source>
        <translation>Нет группы пользовательского PLC для шагов: сначала добавьте группу</translation>
    </message>
</context>
<context>
    <name>CCustomSortCmd</name>
    <message>
        <source>Pure Custom Sort</source>
        <translation>Полностью ручная сортировка</translation>
    </message>
    <message>
        <source>Custom Sort</source>
        <translation>Ручная сортировка</translation>
    </message>
    <message>
        <source>Pure Custom Sort ID : %1</source>
        <translation>Номер ручной сортировки: %1</translation>
    </message>
</context>
<context>
    <name>CCutContourCmd</name>
    <message>
        <source>Cut Contour Command</source>
        <translation>Команда резки контура</translation>
    </message>
</context>
<context>
    <name>CDxfPreviewDlg</name>
    <message>
        <source>Select Files</source>
        <translation>Выбрать файлы</translation>
    </message>
    <message>
        <source>Graph files (*.dxf)</source>
        <translation>Файлы чертежей (*.dxf)</translation>
    </message>
</context>
<context>
    <name>CECStatusDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>U -</source>
        <translation>U -</translation>
    </message>
    <message>
        <source>U +</source>
        <translation>U +</translation>
    </message>
    <message>
        <source>U Origin</source>
        <translation>U в ноль</translation>
    </message>
    <message>
        <source>V -</source>
        <translation>V -</translation>
    </message>
    <message>
        <source>V +</source>
        <translation>V +</translation>
    </message>
    <message>
        <source>V Origin</source>
        <translation>V в ноль</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>EC ADD</source>
        <translation>АДР. EC</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>ИМЯ</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>ЗНАЧЕНИЕ</translation>
    </message>
</context>
<context>
    <name>CEdgeSeekDlg</name>
    <message>
        <source>Clear Data</source>
        <translation>Очистить данные</translation>
    </message>
    <message>
        <source>Rotate Center (%1, %2)</source>
        <translation>Центр вращения (%1, %2)</translation>
    </message>
    <message>
        <source>No Valid Data</source>
        <translation>Нет действительных данных</translation>
    </message>
</context>
<context>
    <name>CFileDialogFrame</name>
    <message>
        <source>File Name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Тип файла</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Рабочий стол</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Загрузки</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Документы</translation>
    </message>
</context>
<context>
    <name>CFlatSeekDlg</name>
    <message>
        <source>Please confirm the laser header is on the long side</source>
        <translation>Убедитесь, что лазерная головка над длинной стороной</translation>
    </message>
    <message>
        <source>Adv Settings</source>
        <translation>Расширенные настройки</translation>
    </message>
    <message>
        <source>Start Adjust</source>
        <translation>Начать выравнивание</translation>
    </message>
    <message>
        <source>Multi-Pts Seek</source>
        <translation>Поиск по нескольким точкам</translation>
    </message>
    <message>
        <source>Standard Seek</source>
        <translation>Стандартный поиск</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CFlipTubeCmd</name>
    <message>
        <source>Flip Tube</source>
        <translation>Перевернуть трубу</translation>
    </message>
</context>
<context>
    <name>CFlyCutCmd</name>
    <message>
        <source>Fly Cut</source>
        <translation>Резка на лету</translation>
    </message>
    <message>
        <source>Clean Fly Cut</source>
        <translation>Удалить резку на лету</translation>
    </message>
    <message>
        <source>Command Error: %1</source>
        <translation>Ошибка команды: %1</translation>
    </message>
    <message>
        <source>The contour does not conform to the flycut specifications</source>
        <translation>Контур не соответствует требованиям резки на лету</translation>
    </message>
</context>
<context>
    <name>CFuncFrame</name>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Short Tail</source>
        <translation>Короткий хвост</translation>
    </message>
    <message>
        <source>Holder Main Valve</source>
        <translation>Главный клапан опор</translation>
    </message>
    <message>
        <source>The custom PLC group &quot;%1&quot; no longer exists</source>
        <translation>Пользовательской группы PLC «%1» больше нет</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>New Component</source>
        <translation>Новая деталь</translation>
    </message>
    <message>
        <source>New Rail Component</source>
        <translation>Новая деталь рельса</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Select All Curve</source>
        <translation>Выбрать все кривые</translation>
    </message>
    <message>
        <source>Invert Selection Curve</source>
        <translation>Инвертировать выбор кривых</translation>
    </message>
    <message>
        <source>Select Unclosed Curve</source>
        <translation>Выбрать незамкнутые кривые</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Show Path Start</source>
        <translation>Показать начало пути</translation>
    </message>
    <message>
        <source>Show Path Direction</source>
        <translation>Показать направление пути</translation>
    </message>
    <message>
        <source>Show Path Index</source>
        <translation>Показать номер пути</translation>
    </message>
    <message>
        <source>Show Jump Path</source>
        <translation>Показать холостые ходы</translation>
    </message>
    <message>
        <source>Show Cross Section</source>
        <translation>Показать поперечное сечение</translation>
    </message>
    <message>
        <source>Seek Center/Adjust Flat</source>
        <translation>Поиск центра/выравнивание</translation>
    </message>
    <message>
        <source>Adjust Flat</source>
        <translation>Выравнивание</translation>
    </message>
    <message>
        <source>Seek Center</source>
        <translation>Поиск центра</translation>
    </message>
    <message>
        <source>Single Sided Center</source>
        <translation>Одностороннее центрирование</translation>
    </message>
    <message>
        <source>Seek Rotate Mech Center</source>
        <translation>Поиск механического центра вращения</translation>
    </message>
    <message>
        <source>Calib Center</source>
        <translation>Калибровка центра</translation>
    </message>
    <message>
        <source>Seek Head</source>
        <translation>Поиск торца</translation>
    </message>
    <message>
        <source>Seek Tube Head</source>
        <translation>Поиск торца трубы</translation>
    </message>
    <message>
        <source>Seek Weld Seam</source>
        <translation>Поиск сварного шва</translation>
    </message>
    <message>
        <source>Vision Calib</source>
        <translation>Калибровка зрения</translation>
    </message>
    <message>
        <source>Go Origin</source>
        <translation>Выход в ноль</translation>
    </message>
    <message>
        <source>Go Orgin</source>
        <translation>Выход в ноль</translation>
    </message>
    <message>
        <source>All Go Origin</source>
        <translation>Все оси в ноль</translation>
    </message>
    <message>
        <source>XY Go Orgin</source>
        <translation>XY в ноль</translation>
    </message>
    <message>
        <source>X Go Orgin</source>
        <translation>X в ноль</translation>
    </message>
    <message>
        <source>Y Go Orgin</source>
        <translation>Y в ноль</translation>
    </message>
    <message>
        <source>B Go Orgin</source>
        <translation>B в ноль</translation>
    </message>
    <message>
        <source>Ext U Go Orgin</source>
        <translation>Доп. ось U в ноль</translation>
    </message>
    <message>
        <source>Ext V Go Orgin</source>
        <translation>Доп. ось V в ноль</translation>
    </message>
    <message>
        <source>HVT Go Orgin</source>
        <translation>Следящая система в ноль</translation>
    </message>
    <message>
        <source>Go Origin Setting</source>
        <translation>Настройка выхода в ноль</translation>
    </message>
    <message>
        <source>Main Chuck Clamp</source>
        <translation>Зажим главного патрона</translation>
    </message>
    <message>
        <source>Main Chuck Loose</source>
        <translation>Разжим главного патрона</translation>
    </message>
    <message>
        <source>Mid Chuck Clamp</source>
        <translation>Зажать средний патрон</translation>
    </message>
    <message>
        <source>Mid Chuck Loose</source>
        <translation>Разжать средний патрон</translation>
    </message>
    <message>
        <source>Tail Chuck Clamp</source>
        <translation>Зажим заднего патрона</translation>
    </message>
    <message>
        <source>Tail Chuck Loose</source>
        <translation>Разжим заднего патрона</translation>
    </message>
    <message>
        <source>Add Contour</source>
        <translation>Добавить контур</translation>
    </message>
    <message>
        <source>Add Wrap</source>
        <translation>Добавить обмотку</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Массив</translation>
    </message>
    <message>
        <source>Cut Down</source>
        <translation>Отрезка</translation>
    </message>
    <message>
        <source>Fixed Length Cut Down</source>
        <translation>Отрезка заданной длины</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Переворот</translation>
    </message>
    <message>
        <source>Tube Flip</source>
        <translation>Переворот трубы</translation>
    </message>
    <message>
        <source>Contour Move</source>
        <translation>Перемещение контура</translation>
    </message>
    <message>
        <source>Replace Pt</source>
        <translation>Замена точкой</translation>
    </message>
    <message>
        <source>Replace Circle To Point</source>
        <translation>Заменить окружность точкой</translation>
    </message>
    <message>
        <source>Clear Replace Pt</source>
        <translation>Удалить замену точкой</translation>
    </message>
    <message>
        <source>Clear Replace Point</source>
        <translation>Удалить замену точкой</translation>
    </message>
    <message>
        <source>Section Info</source>
        <translation>Сведения о сечении</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Измерить</translation>
    </message>
    <message>
        <source>Advanced Select</source>
        <translation>Расширенный выбор</translation>
    </message>
    <message>
        <source>Advanced Select Mode</source>
        <translation>Режим расширенного выбора</translation>
    </message>
    <message>
        <source>Micro Link</source>
        <translation>Микроперемычка</translation>
    </message>
    <message>
        <source>Micro Link Settings</source>
        <translation>Настройки микроперемычек</translation>
    </message>
    <message>
        <source>Clear Micro Link</source>
        <translation>Удалить микроперемычки</translation>
    </message>
    <message>
        <source>Lead Pos</source>
        <translation>Точка ввода</translation>
    </message>
    <message>
        <source>Lead Position</source>
        <translation>Положение ввода</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Разрыв</translation>
    </message>
    <message>
        <source>Break Contour</source>
        <translation>Разорвать контур</translation>
    </message>
    <message>
        <source>Cool Pt</source>
        <translation>Точка охлаждения</translation>
    </message>
    <message>
        <source>Cool Down Point</source>
        <translation>Точка охлаждения</translation>
    </message>
    <message>
        <source>Clear Cool Pt</source>
        <translation>Удалить точки охлаждения</translation>
    </message>
    <message>
        <source>Lead Line</source>
        <translation>Подводящая линия</translation>
    </message>
    <message>
        <source>Clear Lead Line</source>
        <translation>Удалить подводящие линии</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Реверс</translation>
    </message>
    <message>
        <source>Reverse Direction</source>
        <translation>Обратить направление</translation>
    </message>
    <message>
        <source>Adv Craft</source>
        <translation>Расширенная технология</translation>
    </message>
    <message>
        <source>In/Out</source>
        <translation>Внутри/снаружи</translation>
    </message>
    <message>
        <source>Cut From In/Out</source>
        <translation>Резка изнутри/снаружи</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Зазор</translation>
    </message>
    <message>
        <source>Clear Gap</source>
        <translation>Удалить зазоры</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Компенсация пропила</translation>
    </message>
    <message>
        <source>Clear Offset</source>
        <translation>Удалить компенсацию пропила</translation>
    </message>
    <message>
        <source>Weld Offset</source>
        <translation>Компенсация шва</translation>
    </message>
    <message>
        <source>Clear Weld Offset</source>
        <translation>Удалить компенсацию шва</translation>
    </message>
    <message>
        <source>Intersect</source>
        <translation>Пересечение</translation>
    </message>
    <message>
        <source>Intersect Hole</source>
        <translation>Отверстие пересечения</translation>
    </message>
    <message>
        <source>Clear Intersect</source>
        <translation>Удалить пересечение</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>Объединить</translation>
    </message>
    <message>
        <source>Combine Contour</source>
        <translation>Объединить контуры</translation>
    </message>
    <message>
        <source>Straight Line Fly Cut</source>
        <translation>Резка на лету по прямой</translation>
    </message>
    <message>
        <source>Clear Fly Cut</source>
        <translation>Удалить резку на лету</translation>
    </message>
    <message>
        <source>L/U/H Path</source>
        <translation>Путь загрузки/выгрузки</translation>
    </message>
    <message>
        <source>Clear L/U Path</source>
        <translation>Удалить путь загрузки/выгрузки</translation>
    </message>
    <message>
        <source>Inner Contour</source>
        <translation>Внутренний контур</translation>
    </message>
    <message>
        <source>Set Inner Contour</source>
        <translation>Задать внутренний контур</translation>
    </message>
    <message>
        <source>Clear Inner Contour</source>
        <translation>Сбросить внутренние контуры</translation>
    </message>
    <message>
        <source>flyCut</source>
        <translation>Резка на лету</translation>
    </message>
    <message>
        <source>fly Cut</source>
        <translation>резка на лету</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>Y From Small to Large</source>
        <translation>Y по возрастанию</translation>
    </message>
    <message>
        <source>Y From Large to Small</source>
        <translation>Y по убыванию</translation>
    </message>
    <message>
        <source>Sort By Surface</source>
        <translation>Сортировка по граням</translation>
    </message>
    <message>
        <source>Manual Sort</source>
        <translation>Ручная сортировка</translation>
    </message>
    <message>
        <source>Pure Manual Sort</source>
        <translation>Полностью ручная сортировка</translation>
    </message>
    <message>
        <source>Forward One Step</source>
        <translation>На шаг вперёд</translation>
    </message>
    <message>
        <source>Backward One Step</source>
        <translation>На шаг назад</translation>
    </message>
    <message>
        <source>Set First Step</source>
        <translation>Сделать первым шагом</translation>
    </message>
    <message>
        <source>Set Last Step</source>
        <translation>Сделать последним шагом</translation>
    </message>
    <message>
        <source>Set Custom</source>
        <translation>Задать вручную</translation>
    </message>
    <message>
        <source>ToolBox</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Joystick Match</source>
        <translation>Сопряжение джойстика</translation>
    </message>
    <message>
        <source>IP Set</source>
        <translation>Настройка IP</translation>
    </message>
    <message>
        <source>Net Test</source>
        <translation>Проверка сети</translation>
    </message>
    <message>
        <source>PRX Update</source>
        <translation>Обновление PRX</translation>
    </message>
    <message>
        <source>HVT Update</source>
        <translation>Обновление следящей системы</translation>
    </message>
    <message>
        <source>PRX Restart</source>
        <translation>Перезапуск PRX</translation>
    </message>
    <message>
        <source>Hard Reconnect</source>
        <translation>Переподключить оборудование</translation>
    </message>
    <message>
        <source>Trajectory Error Determination</source>
        <translation>Определение ошибки траектории</translation>
    </message>
    <message>
        <source>PLC Config</source>
        <translation>Настройка PLC</translation>
    </message>
    <message>
        <source>Custom PLC</source>
        <translation>Пользовательский PLC</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Восстановление</translation>
    </message>
    <message>
        <source>Import Part</source>
        <translation>Импорт детали</translation>
    </message>
    <message>
        <source>Import Current</source>
        <translation>Импорт текущего</translation>
    </message>
    <message>
        <source>Import Current Graph</source>
        <translation>Импорт текущего чертежа</translation>
    </message>
    <message>
        <source>Auto Nest</source>
        <translation>Автораскрой</translation>
    </message>
    <message>
        <source>Export Result</source>
        <translation>Экспорт результата</translation>
    </message>
    <message>
        <source>Export Nest Result</source>
        <translation>Экспорт результата раскроя</translation>
    </message>
    <message>
        <source>Clear Result</source>
        <translation>Удалить результат</translation>
    </message>
    <message>
        <source>Clear Nest Result</source>
        <translation>Удалить результат раскроя</translation>
    </message>
</context>
<context>
    <name>CGoOriginSettingDlg</name>
    <message>
        <source>Go origin setting</source>
        <translation>Настройка выхода в ноль</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CGraphicWarehouseDlg</name>
    <message>
        <source>Circle Tube</source>
        <translation>Круглая труба</translation>
    </message>
    <message>
        <source>Circle Tube Twin Oblique</source>
        <translation>Круглая труба, оба торца под углом</translation>
    </message>
    <message>
        <source>Circle Tube Single Curve</source>
        <translation>Круглая труба, один торец по дуге</translation>
    </message>
    <message>
        <source>Circle Tube Twin Curve</source>
        <translation>Круглая труба, оба торца по дуге</translation>
    </message>
    <message>
        <source>Circle Tube Circle Hole</source>
        <translation>Круглая труба с круглым отверстием</translation>
    </message>
    <message>
        <source>Circle Tube Rect Hole</source>
        <translation>Круглая труба с прямоугольным отверстием</translation>
    </message>
    <message>
        <source>Circle Tube Rhombus Hole</source>
        <translation>Круглая труба с ромбическим отверстием</translation>
    </message>
    <message>
        <source>Rectangle Tube</source>
        <translation>Прямоугольная труба</translation>
    </message>
    <message>
        <source>Rect Tube Twin Oblique</source>
        <translation>Прямоугольная труба, оба торца под углом</translation>
    </message>
    <message>
        <source>Rect Tube Single Curve</source>
        <translation>Прямоугольная труба, один торец по дуге</translation>
    </message>
    <message>
        <source>Rect Tube Twin Curve</source>
        <translation>Прямоугольная труба, оба торца по дуге</translation>
    </message>
    <message>
        <source>Rect Tube Circle Hole</source>
        <translation>Прямоугольная труба с круглым отверстием</translation>
    </message>
    <message>
        <source>Rect Tube Rect Hole</source>
        <translation>Прямоугольная труба с прямоугольным отверстием</translation>
    </message>
    <message>
        <source>Rect Tube Rhombus Hole</source>
        <translation>Прямоугольная труба с ромбическим отверстием</translation>
    </message>
    <message>
        <source>Please select a standand pipe</source>
        <translation>Выберите стандартную трубу</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Please set pipe parameters</source>
        <translation>Задайте параметры трубы</translation>
    </message>
    <message>
        <source>The thickness can not larger than chamfer radius, please check the parameters</source>
        <translation>Толщина не может превышать радиус скругления, проверьте параметры</translation>
    </message>
</context>
<context>
    <name>CGuideLineCmd</name>
    <message>
        <source>Auto Lead Line</source>
        <translation>Автоматическая подводящая линия</translation>
    </message>
</context>
<context>
    <name>CHVTMonitoringDlg</name>
    <message>
        <source>HVT Monitoring</source>
        <translation>Контроль следящей системы</translation>
    </message>
</context>
<context>
    <name>CHardParamDlg</name>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>System parameters save is error</source>
        <translation>Ошибка сохранения системных параметров</translation>
    </message>
    <message>
        <source>Current changed parameters will be effective after software restart, restart the software now ?</source>
        <translation>Изменённые параметры вступят в силу после перезапуска программы. Перезапустить сейчас?</translation>
    </message>
    <message>
        <source>Fail to reboot!</source>
        <translation>Не удалось перезапустить!</translation>
    </message>
    <message>
        <source>Not the correct file type</source>
        <translation>Неверный тип файла</translation>
    </message>
    <message>
        <source>System parameters import Failed</source>
        <translation>Импорт системных параметров не удался</translation>
    </message>
    <message>
        <source>System parameters import OK</source>
        <translation>Системные параметры импортированы</translation>
    </message>
    <message>
        <source>System parameters export Failed</source>
        <translation>Экспорт системных параметров не удался</translation>
    </message>
    <message>
        <source>System parameters export OK</source>
        <translation>Системные параметры экспортированы</translation>
    </message>
    <message>
        <source>AXIS</source>
        <translation>ОСИ</translation>
    </message>
    <message>
        <source>X Axis</source>
        <translation>Ось X</translation>
    </message>
    <message>
        <source>Y1 Axis</source>
        <translation>Ось Y1</translation>
    </message>
    <message>
        <source>Y2 Axis</source>
        <translation>Ось Y2</translation>
    </message>
    <message>
        <source>Y3 Axis</source>
        <translation>Ось Y3</translation>
    </message>
    <message>
        <source>B1 Axis</source>
        <translation>Ось B1</translation>
    </message>
    <message>
        <source>B2 Axis</source>
        <translation>Ось B2</translation>
    </message>
    <message>
        <source>B3 Axis</source>
        <translation>Ось B3</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Расширенные</translation>
    </message>
    <message>
        <source>Short Tail</source>
        <translation>Короткий хвост</translation>
    </message>
    <message>
        <source>HVT</source>
        <translation>Следящая система</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>ECH</source>
        <translation>ECH</translation>
    </message>
    <message>
        <source>EXTEND CARD</source>
        <translation>ПЛАТА РАСШИРЕНИЯ</translation>
    </message>
    <message>
        <source>LASER</source>
        <translation>ЛАЗЕР</translation>
    </message>
    <message>
        <source>GAS</source>
        <translation>ГАЗ</translation>
    </message>
    <message>
        <source>Magnetic Valve</source>
        <translation>Электромагнитный клапан</translation>
    </message>
    <message>
        <source>Proportional Valve</source>
        <translation>Пропорциональный клапан</translation>
    </message>
    <message>
        <source>Gas Warn</source>
        <translation>Авария газа</translation>
    </message>
    <message>
        <source>DO</source>
        <translation>DO</translation>
    </message>
    <message>
        <source>Custom DO</source>
        <translation>Пользовательский DO</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>Индикатор</translation>
    </message>
    <message>
        <source>Lubricate</source>
        <translation>Смазка</translation>
    </message>
    <message>
        <source>DI</source>
        <translation>DI</translation>
    </message>
    <message>
        <source>Custom Action</source>
        <translation>Пользовательское действие</translation>
    </message>
    <message>
        <source>Custom Warning</source>
        <translation>Пользовательская авария</translation>
    </message>
    <message>
        <source>Custom DI</source>
        <translation>Пользовательский DI</translation>
    </message>
    <message>
        <source>HOLDER</source>
        <translation>ОПОРЫ</translation>
    </message>
    <message>
        <source>Holder 1</source>
        <translation>Опора 1</translation>
    </message>
    <message>
        <source>Holder 2</source>
        <translation>Опора 2</translation>
    </message>
    <message>
        <source>Holder 3</source>
        <translation>Опора 3</translation>
    </message>
    <message>
        <source>Holder 4</source>
        <translation>Опора 4</translation>
    </message>
    <message>
        <source>CHUCK</source>
        <translation>ПАТРОНЫ</translation>
    </message>
    <message>
        <source>Main Chuck</source>
        <translation>Главный патрон</translation>
    </message>
    <message>
        <source>Middle Chuck</source>
        <translation>Средний патрон</translation>
    </message>
    <message>
        <source>Tail Chuck</source>
        <translation>Задний патрон</translation>
    </message>
    <message>
        <source>FEED TUBE</source>
        <translation>ПОДАЧА ТРУБЫ</translation>
    </message>
    <message>
        <source>Machine Size</source>
        <translation>Размеры станка</translation>
    </message>
    <message>
        <source>Auxiliary Clutch</source>
        <translation>Вспомогательный захват</translation>
    </message>
    <message>
        <source>Tube Flip Action</source>
        <translation>Переворот трубы</translation>
    </message>
    <message>
        <source>Switch Mode</source>
        <translation>Смена режима</translation>
    </message>
    <message>
        <source>LOAD TUBE</source>
        <translation>ЗАГРУЗКА ТРУБЫ</translation>
    </message>
    <message>
        <source>Basic Load Tube</source>
        <translation>Базовая загрузка трубы</translation>
    </message>
    <message>
        <source>SEEK WELD SEAM</source>
        <translation>ПОИСК СВАРНОГО ШВА</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>ДОПОЛНИТЕЛЬНО</translation>
    </message>
    <message>
        <source>Y Axis</source>
        <translation>Ось Y</translation>
    </message>
    <message>
        <source>B Axis</source>
        <translation>Ось B</translation>
    </message>
    <message>
        <source>OFFLOADER</source>
        <translation>РАЗГРУЗЧИК</translation>
    </message>
    <message>
        <source>Z Axis</source>
        <translation>Ось Z</translation>
    </message>
    <message>
        <source>V Axis</source>
        <translation>Ось V</translation>
    </message>
    <message>
        <source>AUTO LOAD TUBE</source>
        <translation>АВТОЗАГРУЗКА ТРУБЫ</translation>
    </message>
    <message>
        <source>Press Tube</source>
        <translation>Прижим трубы</translation>
    </message>
    <message>
        <source>Clear Dust</source>
        <translation>Очистка от пыли</translation>
    </message>
    <message>
        <source>Load Tube</source>
        <translation>Загрузка трубы</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>Ext U Axis</source>
        <translation>Дополнительная ось U</translation>
    </message>
    <message>
        <source>Ext V Axis</source>
        <translation>Дополнительная ось V</translation>
    </message>
</context>
<context>
    <name>CInnerContourCutCmd</name>
    <message>
        <source>Inner Contour Cut</source>
        <translation>Резка внутренних контуров</translation>
    </message>
</context>
<context>
    <name>CJoystickMatchDlg</name>
    <message>
        <source>Custom Fn</source>
        <translation>Пользовательская Fn</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>%1 - %2 - %3 - %4 - %5</source>
        <translation>%1 - %2 - %3 - %4 - %5</translation>
    </message>
</context>
<context>
    <name>CLayerFrame</name>
    <message>
        <source>LAYER</source>
        <translation>СЛОЙ</translation>
    </message>
    <message>
        <source>Layer Settings</source>
        <translation>Настройки слоя</translation>
    </message>
    <message>
        <source>Background Layer</source>
        <translation>Фоновый слой</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Слой %1</translation>
    </message>
</context>
<context>
    <name>CLayerParamDlg</name>
    <message>
        <source>   General</source>
        <translation>   Общие</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>   Layer %1</source>
        <translation>   Слой %1</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Ось</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Газ</translation>
    </message>
    <message>
        <source>HVT</source>
        <translation>Следящая система</translation>
    </message>
    <message>
        <source>Dynamic Adjust</source>
        <translation>Динамическая регулировка</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Резка</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Кривая</translation>
    </message>
    <message>
        <source>Pierce 1</source>
        <translation>Пробивка 1</translation>
    </message>
    <message>
        <source>Pierce 2</source>
        <translation>Пробивка 2</translation>
    </message>
    <message>
        <source>Pierce 3</source>
        <translation>Пробивка 3</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Laser Curve</source>
        <translation>Кривая лазера</translation>
    </message>
    <message>
        <source>Frequency Curve</source>
        <translation>Кривая частоты</translation>
    </message>
    <message>
        <source>System parameters save is error</source>
        <translation>Ошибка сохранения системных параметров</translation>
    </message>
    <message>
        <source>Not the correct file type</source>
        <translation>Неверный тип файла</translation>
    </message>
    <message>
        <source>Layer parameters import Failed</source>
        <translation>Импорт параметров слоя не удался</translation>
    </message>
    <message>
        <source>Layer parameters import OK</source>
        <translation>Параметры слоя импортированы</translation>
    </message>
    <message>
        <source>Layer parameters export Failed</source>
        <translation>Экспорт параметров слоя не удался</translation>
    </message>
    <message>
        <source>Layer parameters export OK</source>
        <translation>Параметры слоя экспортированы</translation>
    </message>
</context>
<context>
    <name>CManuFrame</name>
    <message>
        <source>Y1</source>
        <translation>Y1</translation>
    </message>
    <message>
        <source>B1</source>
        <translation>B1</translation>
    </message>
    <message>
        <source>Mark Pt 1</source>
        <translation>Точка метки 1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Возврат</translation>
    </message>
    <message>
        <source> ZFollow</source>
        <translation>Слежение</translation>
    </message>
    <message>
        <source>LaserGate</source>
        <translation>Затвор лазера</translation>
    </message>
    <message>
        <source>RedLight</source>
        <translation>Красный луч</translation>
    </message>
    <message>
        <source> Laser  </source>
        <translation>Лазер</translation>
    </message>
    <message>
        <source>  Gas    </source>
        <translation>  Газ    </translation>
    </message>
    <message>
        <source> Start  </source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source> Pause </source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source> Stop </source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source> Dry Cut</source>
        <translation>Прогон</translation>
    </message>
    <message>
        <source> Border</source>
        <translation>Граница</translation>
    </message>
    <message>
        <source> Sim  </source>
        <translation>Имитация</translation>
    </message>
    <message>
        <source> Back  </source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Break Pt</source>
        <translation>Точка обрыва</translation>
    </message>
    <message>
        <source>HomePt</source>
        <translation>Стоянка</translation>
    </message>
    <message>
        <source>CenterPt</source>
        <translation>Центр</translation>
    </message>
    <message>
        <source>All O</source>
        <translation>Все в ноль</translation>
    </message>
    <message>
        <source>X O</source>
        <translation>X в ноль</translation>
    </message>
    <message>
        <source>Y O</source>
        <translation>Y в ноль</translation>
    </message>
    <message>
        <source>Z O</source>
        <translation>Z в ноль</translation>
    </message>
</context>
<context>
    <name>CMicroLinkCmd</name>
    <message>
        <source>Manual Micro Link</source>
        <translation>Ручная микроперемычка</translation>
    </message>
</context>
<context>
    <name>CMotionBoundCmd</name>
    <message>
        <source>Motion Bound</source>
        <translation>Граница движения</translation>
    </message>
</context>
<context>
    <name>CNewFileDlg</name>
    <message>
        <source>Please select a standand pipe</source>
        <translation>Выберите стандартную трубу</translation>
    </message>
    <message>
        <source>Please set pipe parameters</source>
        <translation>Задайте параметры трубы</translation>
    </message>
    <message>
        <source>Please set side pipe parameters</source>
        <translation>Задайте параметры боковой трубы</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Obround</source>
        <translation>Овал</translation>
    </message>
    <message>
        <source>L Shape</source>
        <translation>L-профиль</translation>
    </message>
    <message>
        <source>U Shape</source>
        <translation>U-профиль</translation>
    </message>
    <message>
        <source>H Shape</source>
        <translation>H-профиль</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Import DXF</source>
        <translation>Импорт DXF</translation>
    </message>
    <message>
        <source>The thickness can not larger than chamfer radius, please check the parameters</source>
        <translation>Толщина не может превышать радиус скругления, проверьте параметры</translation>
    </message>
    <message>
        <source>Graph files (*.dxf)</source>
        <translation>Файлы чертежей (*.dxf)</translation>
    </message>
</context>
<context>
    <name>CNewRailComponentDlg</name>
    <message>
        <source>Please set pipe parameters</source>
        <translation>Задайте параметры трубы</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The thickness can not larger than chamfer radius, please check the parameters</source>
        <translation>Толщина не может превышать радиус скругления, проверьте параметры</translation>
    </message>
    <message>
        <source>The Montant Size Cannot Be Greater Than The Crosspiece Size</source>
        <translation>Размер балясины не может быть больше размера поперечины</translation>
    </message>
</context>
<context>
    <name>CNodePointCmd</name>
    <message>
        <source>Set Node Point</source>
        <translation>Задать узловую точку</translation>
    </message>
</context>
<context>
    <name>COffsetContourCmd</name>
    <message>
        <source>Contour Offset</source>
        <translation>Смещение контура</translation>
    </message>
</context>
<context>
    <name>COpenFileDlg</name>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
</context>
<context>
    <name>CPLCConfigDlg</name>
    <message>
        <source>Enable Plc</source>
        <translation>Включить PLC</translation>
    </message>
    <message>
        <source>Insert After</source>
        <translation>Вставить после</translation>
    </message>
    <message>
        <source>Insert Before</source>
        <translation>Вставить перед</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Row %1 holds no complete step of a registered action: the program was not saved</source>
        <translation>Строка %1 не содержит полного шага зарегистрированного действия: программа не сохранена</translation>
    </message>
    <message>
        <source>The PLC parameter file could not be written</source>
        <translation>Не удалось записать файл параметров PLC</translation>
    </message>
    <message>
        <source>Save current changed settings?</source>
        <translation>Сохранить изменённые настройки?</translation>
    </message>
    <message>
        <source>Not the correct file type</source>
        <translation>Неверный тип файла</translation>
    </message>
    <message>
        <source>System parameters import Failed</source>
        <translation>Импорт системных параметров не удался</translation>
    </message>
    <message>
        <source>System parameters import OK</source>
        <translation>Системные параметры импортированы</translation>
    </message>
    <message>
        <source>System parameters export OK</source>
        <translation>Системные параметры экспортированы</translation>
    </message>
    <message>
        <source>System parameters export Failed</source>
        <translation>Экспорт системных параметров не удался</translation>
    </message>
</context>
<context>
    <name>CPRXStatusDlg</name>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source> / </source>
        <translation> / </translation>
    </message>
    <message>
        <source>PRX ADD</source>
        <translation>АДР. PRX</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>ИМЯ</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>ЗНАЧЕНИЕ</translation>
    </message>
    <message>
        <source>INDEX</source>
        <translation>ИНДЕКС</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>ИНФОРМАЦИЯ</translation>
    </message>
</context>
<context>
    <name>CParaGroupWidget</name>
    <message>
        <source>PWM (%)</source>
        <translation>ШИМ (%)</translation>
    </message>
    <message>
        <source>Freq (%)</source>
        <translation>Частота (%)</translation>
    </message>
    <message>
        <source>Speed (%)</source>
        <translation>Скорость (%)</translation>
    </message>
</context>
<context>
    <name>CPreviewFileDlg</name>
    <message>
        <source>Select Files</source>
        <translation>Выбрать файлы</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Fault File!</source>
        <translation>Ошибочный файл!</translation>
    </message>
</context>
<context>
    <name>CPulseEqFrame</name>
    <message>
        <source>pulse /</source>
        <translation>имп. /</translation>
    </message>
</context>
<context>
    <name>CPwdVerifyDlg</name>
    <message>
        <source>Please Input Password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Password is error</source>
        <translation>Неверный пароль</translation>
    </message>
</context>
<context>
    <name>CQuickDrawDlg</name>
    <message>
        <source>Graph files (*.tbf *.iges *.igs);;Tube Graph files (*.tbf);;IGES files (*.iges *.igs)</source>
        <translation>Файлы чертежей (*.tbf *.iges *.igs);;Файлы труб (*.tbf);;Файлы IGES (*.iges *.igs)</translation>
    </message>
    <message>
        <source>Tube Graph files (*.tbf);;IGES files (*.iges *.igs)</source>
        <translation>Файлы труб (*.tbf);;Файлы IGES (*.iges *.igs)</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Obround</source>
        <translation>Овал</translation>
    </message>
    <message>
        <source>Elips</source>
        <translation>Эллипс</translation>
    </message>
    <message>
        <source>Vgroove</source>
        <translation>V-паз</translation>
    </message>
    <message>
        <source>ReleaseVgroove</source>
        <translation>Разгрузочный V-паз</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Измерить</translation>
    </message>
    <message>
        <source>RotateView</source>
        <translation>Вращать вид</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Прокрутить</translation>
    </message>
    <message>
        <source>Circle Tube</source>
        <translation>Круглая труба</translation>
    </message>
    <message>
        <source>Rectangle Tube</source>
        <translation>Прямоугольная труба</translation>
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
        <translation>L-образный профиль</translation>
    </message>
    <message>
        <source>U-shape Tube</source>
        <translation>U-образный профиль</translation>
    </message>
    <message>
        <source>H-shape Tube</source>
        <translation>H-образный профиль</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Main Tube</source>
        <translation>Основная труба</translation>
    </message>
    <message>
        <source>Branch Tube</source>
        <translation>Отводная труба</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Graph Loading......</source>
        <translation>Загрузка чертежа...</translation>
    </message>
</context>
<context>
    <name>CRegItemWidget</name>
    <message>
        <source>Input value is not between (%1 - %2)</source>
        <translation>Значение вне диапазона (%1 - %2)</translation>
    </message>
</context>
<context>
    <name>CRemoveContourCmd</name>
    <message>
        <source>Delete Line</source>
        <translation>Удалить линию</translation>
    </message>
</context>
<context>
    <name>CRemoveSurfaceCorrectCmd</name>
    <message>
        <source>Remove Surface-Center-Correction position</source>
        <translation>Удалить положение коррекции центра грани</translation>
    </message>
</context>
<context>
    <name>CReverseContourCmd</name>
    <message>
        <source>Reverse Direction</source>
        <translation>Обратить направление</translation>
    </message>
</context>
<context>
    <name>CReverseOutSideCmd</name>
    <message>
        <source>Reverse In/Out</source>
        <translation>Поменять внутр./внешн.</translation>
    </message>
</context>
<context>
    <name>CRotateCenterDlg</name>
    <message>
        <source>Standard Rotate Center Settings</source>
        <translation>Настройки эталонного центра вращения</translation>
    </message>
    <message>
        <source>Do you want to get current X/B axis position?</source>
        <translation>Взять текущее положение осей X/B?</translation>
    </message>
    <message>
        <source>Do you want to get current Y axis position?</source>
        <translation>Взять текущее положение оси Y?</translation>
    </message>
    <message>
        <source>Get Current X/B Pos</source>
        <translation>Взять текущее X/B</translation>
    </message>
    <message>
        <source>Get Current Y Pos</source>
        <translation>Взять текущее Y</translation>
    </message>
    <message>
        <source>Get Tail Mode X/B Pos</source>
        <translation>Взять X/B режима хвоста</translation>
    </message>
    <message>
        <source>Get Tail Mode Y Pos</source>
        <translation>Взять Y режима хвоста</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CRulerCmd</name>
    <message>
        <source>Selected Point: (%1, %2, %3)</source>
        <translation>Выбранная точка: (%1, %2, %3)</translation>
    </message>
    <message>
        <source>X: %1, Y: %2, Z: %3, Length: %4</source>
        <translation>X: %1, Y: %2, Z: %3, длина: %4</translation>
    </message>
    <message>
        <source>Measure Results %1 mm</source>
        <translation>Результат измерения %1 мм</translation>
    </message>
</context>
<context>
    <name>CSaveFileDlg</name>
    <message>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
</context>
<context>
    <name>CSeekCenterDlg</name>
    <message>
        <source>Please confirm the laser header is on the long side</source>
        <translation>Убедитесь, что лазерная головка над длинной стороной</translation>
    </message>
    <message>
        <source>Get Current Y Pos</source>
        <translation>Взять текущее Y</translation>
    </message>
    <message>
        <source>Adv Settings</source>
        <translation>Расширенные настройки</translation>
    </message>
    <message>
        <source>Multi-Pts Seek</source>
        <translation>Поиск по нескольким точкам</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do you want to get current Y axis position?</source>
        <translation>Взять текущее положение оси Y?</translation>
    </message>
</context>
<context>
    <name>CSeekRotateMechCenterDlg</name>
    <message>
        <source>Seek Rotate Mech Center</source>
        <translation>Поиск механического центра вращения</translation>
    </message>
    <message>
        <source>Function Description</source>
        <translation>Описание функции</translation>
    </message>
    <message>
        <source>1.By using standard Square tube to calibrate the B-axis center, the coordinates of the mechanical B-axis rotation center can be automatically determined</source>
        <translation>1. Калибровка центра оси B по эталонной квадратной трубе автоматически определяет координаты механического центра вращения оси B</translation>
    </message>
    <message>
        <source>2.After the mechanical installation is completed, only the first use requires calibration of the B-axis center</source>
        <translation>2. После механического монтажа калибровка центра оси B нужна только при первом использовании</translation>
    </message>
    <message>
        <source>3.After saving the correct mechanical B-axis center coordinates, it is only necessary to recalibrate the B-axis center when there is a mechanical deviation</source>
        <translation>3. После сохранения верных координат механического центра оси B перекалибровка нужна только при механическом отклонении</translation>
    </message>
    <message>
        <source>4.Changing the pipe does not require recalibrating the B-axis center, only a centering action is needed to find the deviation of the pipe</source>
        <translation>4. При смене трубы перекалибровка центра оси B не нужна, достаточно центрирования для определения отклонения трубы</translation>
    </message>
    <message>
        <source>Matters needing attention</source>
        <translation>Меры предосторожности</translation>
    </message>
    <message>
        <source>1.Please confirm that the height adjuster has been calibrated and all axes have returned to their original positions</source>
        <translation>1. Убедитесь, что следящая система откалибрована и все оси выведены в ноль</translation>
    </message>
    <message>
        <source>2.Please ensure that the cutting head nozzle is positioned directly above the pipe material</source>
        <translation>2. Убедитесь, что сопло режущей головки находится прямо над трубой</translation>
    </message>
    <message>
        <source>And rotate the surface of the square tube to an approximate horizontal angle</source>
        <translation>И поверните грань квадратной трубы примерно горизонтально</translation>
    </message>
    <message>
        <source>Start Seek Center</source>
        <translation>Начать поиск центра</translation>
    </message>
    <message>
        <source>Get Current X/B Pos</source>
        <translation>Взять текущее X/B</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do you want to get current X/B axis position?</source>
        <translation>Взять текущее положение осей X/B?</translation>
    </message>
</context>
<context>
    <name>CSettingDlg</name>
    <message>
        <source>The access level of the password is not right</source>
        <translation>Неверный уровень доступа пароля</translation>
    </message>
    <message>
        <source>No Valid Data</source>
        <translation>Нет действительных данных</translation>
    </message>
</context>
<context>
    <name>CSimulator</name>
    <message>
        <source>Plan Error: %1</source>
        <translation>Ошибка планирования: %1</translation>
    </message>
</context>
<context>
    <name>CSingleSidedCenterDlg</name>
    <message>
        <source>Single sided center deviation setting</source>
        <translation>Настройка отклонения одностороннего центрирования</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CSoftParamDlg</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>System parameters value set is error</source>
        <translation>Ошибка установки значения системных параметров</translation>
    </message>
</context>
<context>
    <name>CStartPointCmd</name>
    <message>
        <source>Set Start Point</source>
        <translation>Задать начальную точку</translation>
    </message>
    <message>
        <source>Start Point(%1, %2)</source>
        <translation>Начальная точка (%1, %2)</translation>
    </message>
</context>
<context>
    <name>CSysRemoter</name>
    <message>
        <source>Remoter connected</source>
        <translation>Пульт подключён</translation>
    </message>
    <message>
        <source>Remoter disconnected</source>
        <translation>Пульт отключён</translation>
    </message>
    <message>
        <source>Hid Start</source>
        <translation>Пульт: пуск</translation>
    </message>
    <message>
        <source>Hid Pause</source>
        <translation>Пульт: пауза</translation>
    </message>
    <message>
        <source>Hid Dry Cut</source>
        <translation>Пульт: холостой прогон</translation>
    </message>
    <message>
        <source>Hid Stop</source>
        <translation>Пульт: стоп</translation>
    </message>
    <message>
        <source>Hid Gas</source>
        <translation>Пульт: газ</translation>
    </message>
    <message>
        <source>Hid ZF Follow</source>
        <translation>Пульт: слежение ZF</translation>
    </message>
    <message>
        <source>Hid Laser Gate</source>
        <translation>Пульт: затвор лазера</translation>
    </message>
    <message>
        <source>Hid Laser On</source>
        <translation>Пульт: лазер вкл.</translation>
    </message>
    <message>
        <source>Hid Return Dock Pt</source>
        <translation>Пульт: возврат в точку стоянки</translation>
    </message>
    <message>
        <source>Hid Emergency Stop</source>
        <translation>Пульт: аварийный останов</translation>
    </message>
    <message>
        <source>Hid Back</source>
        <translation>Пульт: назад</translation>
    </message>
    <message>
        <source>Hid ZF Go Origin</source>
        <translation>Пульт: ZF выход в ноль</translation>
    </message>
    <message>
        <source>Hid Custom Fn</source>
        <translation>Пульт: пользовательская Fn</translation>
    </message>
    <message>
        <source>Hid Forward</source>
        <translation>Пульт: вперёд</translation>
    </message>
    <message>
        <source>Hid A Plus</source>
        <translation>Пульт: A+</translation>
    </message>
    <message>
        <source>Hid Y Plus</source>
        <translation>Пульт: Y+</translation>
    </message>
    <message>
        <source>Hid Z Plus</source>
        <translation>Пульт: Z+</translation>
    </message>
    <message>
        <source>Hid Border</source>
        <translation>Пульт: граница</translation>
    </message>
    <message>
        <source>Hid X Sub</source>
        <translation>Пульт: X-</translation>
    </message>
    <message>
        <source>Hid X Plus</source>
        <translation>Пульт: X+</translation>
    </message>
    <message>
        <source>Hid A Sub</source>
        <translation>Пульт: A-</translation>
    </message>
    <message>
        <source>Hid Y Sub</source>
        <translation>Пульт: Y-</translation>
    </message>
    <message>
        <source>Hid Z Sub</source>
        <translation>Пульт: Z-</translation>
    </message>
    <message>
        <source>Hid Red Light</source>
        <translation>Пульт: красный луч</translation>
    </message>
    <message>
        <source>Hid Break Point</source>
        <translation>Пульт: точка обрыва</translation>
    </message>
    <message>
        <source>Hid Return Center Point</source>
        <translation>Пульт: возврат в центр</translation>
    </message>
    <message>
        <source>Hid Seek Center</source>
        <translation>Пульт: поиск центра</translation>
    </message>
    <message>
        <source>Hid ZF Calib</source>
        <translation>Пульт: калибровка ZF</translation>
    </message>
    <message>
        <source>Hid Middle Chuck Clamp/Loose</source>
        <translation>Пульт: зажим/разжим среднего патрона</translation>
    </message>
    <message>
        <source>Hid Main Chuck Clamp/Loose</source>
        <translation>Пульт: зажим/разжим главного патрона</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Tail Chuck Clamp/Loose</source>
        <translation>Зажим/разжим заднего патрона</translation>
    </message>
    <message>
        <source>Holder 1 Up/Down</source>
        <translation>Опора 1 вверх/вниз</translation>
    </message>
    <message>
        <source>Holder 2 Up/Down</source>
        <translation>Опора 2 вверх/вниз</translation>
    </message>
    <message>
        <source>Holder 3 Up/Down</source>
        <translation>Опора 3 вверх/вниз</translation>
    </message>
    <message>
        <source>All Holders Up/Down</source>
        <translation>Все опоры вверх/вниз</translation>
    </message>
</context>
<context>
    <name>CTQMainService</name>
    <message>
        <source>The Y axis is not go origin, the axis has the risk of crash, are you sure continue?</source>
        <translation>Ось Y не выведена в ноль, есть риск столкновения. Продолжить?</translation>
    </message>
    <message>
        <source>Y Axis is not in safe position, the holder %1 can not action</source>
        <translation>Ось Y не в безопасном положении, опора %1 не может двигаться</translation>
    </message>
    <message>
        <source>The layer button &quot;%1&quot; names no layer, nothing is done</source>
        <translation>Кнопка слоя «%1» не соответствует ни одному слою, ничего не сделано</translation>
    </message>
    <message>
        <source>No valid tube graph data</source>
        <translation>Нет действительных данных чертежа трубы</translation>
    </message>
    <message>
        <source>The system will go origin automatically, continue?</source>
        <translation>Система автоматически выйдет в ноль. Продолжить?</translation>
    </message>
    <message>
        <source>Ping %1 failed: %2</source>
        <translation>Ping %1 не удался: %2</translation>
    </message>
    <message>
        <source>the ping program cannot be started</source>
        <translation>не удаётся запустить программу ping</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>нет ответа</translation>
    </message>
    <message>
        <source>Ping %1 succeeded</source>
        <translation>Ping %1 успешен</translation>
    </message>
    <message>
        <source>No valid graphic data, process can not start</source>
        <translation>Нет действительных графических данных, обработку нельзя начать</translation>
    </message>
    <message>
        <source>Current graphics size is not in X axis normal range, process can not start</source>
        <translation>Размер чертежа вне нормального диапазона оси X, обработку нельзя начать</translation>
    </message>
    <message>
        <source>Current graphics size is not in Y axis normal range, process can not start</source>
        <translation>Размер чертежа вне нормального диапазона оси Y, обработку нельзя начать</translation>
    </message>
    <message>
        <source>System is running, please stop process first</source>
        <translation>Система работает, сначала остановите обработку</translation>
    </message>
    <message>
        <source>Do you want to exit the system?</source>
        <translation>Выйти из системы?</translation>
    </message>
    <message>
        <source>Do you want to save current graphics?</source>
        <translation>Сохранить текущий чертёж?</translation>
    </message>
    <message>
        <source>The access level of the password is not right</source>
        <translation>Неверный уровень доступа пароля</translation>
    </message>
    <message>
        <source>Please push the LEFT and RIGHT button simultaneously</source>
        <translation>Нажмите одновременно ЛЕВУЮ и ПРАВУЮ кнопки</translation>
    </message>
    <message>
        <source>The computer&apos;s IP set done</source>
        <translation>Настройка IP компьютера завершена</translation>
    </message>
    <message>
        <source>Please load graphics before add contour</source>
        <translation>Загрузите чертёж перед добавлением контура</translation>
    </message>
    <message>
        <source>This tube do not support add contour</source>
        <translation>Для этой трубы нельзя добавить контур</translation>
    </message>
    <message>
        <source>Failed to import %1</source>
        <translation>Не удалось импортировать %1</translation>
    </message>
    <message>
        <source>Graph Loading......</source>
        <translation>Загрузка чертежа...</translation>
    </message>
    <message>
        <source>Unknown file type</source>
        <translation>Неизвестный тип файла</translation>
    </message>
    <message>
        <source>Failed to open %1</source>
        <translation>Не удалось открыть %1</translation>
    </message>
    <message>
        <source>Failed to open %1: %2</source>
        <translation>Не удалось открыть %1: %2</translation>
    </message>
    <message>
        <source>A nest result is saved as a tube graph file only</source>
        <translation>Результат раскроя сохраняется только как файл чертежа трубы</translation>
    </message>
    <message>
        <source>Failed to save %1</source>
        <translation>Не удалось сохранить %1</translation>
    </message>
    <message>
        <source>Failed to save %1: %2</source>
        <translation>Не удалось сохранить %1: %2</translation>
    </message>
    <message>
        <source>The tube can not be built from these sizes</source>
        <translation>Трубу с такими размерами построить нельзя</translation>
    </message>
    <message>
        <source>The project is saved inside %1 only, %2 is refused</source>
        <translation>Проект сохраняется только внутри %1, %2 отклонён</translation>
    </message>
    <message>
        <source>PRX Update Files (*.tqb)</source>
        <translation>Файлы обновления PRX (*.tqb)</translation>
    </message>
    <message>
        <source>HVT Update Files (*.zfb)</source>
        <translation>Файлы обновления следящей системы (*.zfb)</translation>
    </message>
    <message>
        <source>The PRX hardware version of controller is too old, click ok and the hardware will be updated automatically</source>
        <translation>Аппаратная версия PRX контроллера устарела; нажмите OK, и оборудование обновится автоматически</translation>
    </message>
    <message>
        <source>The HVT hardware version of controller is too old, click ok and the hardware will be updated automatically</source>
        <translation>Аппаратная версия следящей системы устарела; нажмите OK, и оборудование обновится автоматически</translation>
    </message>
    <message>
        <source>PRX Hardware Update failed, please check the device</source>
        <translation>Обновление оборудования PRX не удалось, проверьте устройство</translation>
    </message>
    <message>
        <source>PRX Hardware Update OK, the hardware will restart</source>
        <translation>Оборудование PRX обновлено и перезапустится</translation>
    </message>
    <message>
        <source>HVT Hardware Update failed, please check the device</source>
        <translation>Обновление следящей системы не удалось, проверьте устройство</translation>
    </message>
    <message>
        <source>HVT Hardware Update OK, the hardware will restart</source>
        <translation>Следящая система обновлена и перезапустится</translation>
    </message>
    <message>
        <source>The file is not valid, the update can not start</source>
        <translation>Файл недействителен, обновление нельзя начать</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Обновление...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Mark Pt %1</source>
        <translation>Точка метки %1</translation>
    </message>
    <message>
        <source>This operation will reset all parameters of the regulator. Do you want to continue?</source>
        <translation>Эта операция сбросит все параметры регулятора. Продолжить?</translation>
    </message>
    <message>
        <source>Joystick custom function &quot;%1&quot; is not one of the offered functions, nothing is done</source>
        <translation>Пользовательская функция джойстика «%1» не входит в список, ничего не сделано</translation>
    </message>
    <message>
        <source>Save current position as mark point?</source>
        <translation>Сохранить текущее положение как точку метки?</translation>
    </message>
    <message>
        <source>%1 is X: %2 Y: %3 B: %4</source>
        <translation>%1: X: %2 Y: %3 B: %4</translation>
    </message>
    <message>
        <source>The axis has not go origin, the axis has the risk of crash, are you sure continue to move?</source>
        <translation>Ось не выведена в ноль, есть риск столкновения. Продолжить перемещение?</translation>
    </message>
    <message>
        <source>Enable %1, the point has not been initialized</source>
        <translation>Включение %1: точка не инициализирована</translation>
    </message>
    <message>
        <source>Enable %1, the point is X: %2 Y: %3 B: %4</source>
        <translation>Включение %1: точка X: %2 Y: %3 B: %4</translation>
    </message>
    <message>
        <source>Axis move refused: a value is not a number</source>
        <translation>Перемещение отклонено: значение не является числом</translation>
    </message>
    <message>
        <source>Axis move refused: the speed must be above 0</source>
        <translation>Перемещение отклонено: скорость должна быть больше 0</translation>
    </message>
    <message>
        <source>Axis move refused: X %1 is outside the travel</source>
        <translation>Перемещение отклонено: X %1 вне хода</translation>
    </message>
    <message>
        <source>Axis move refused: Y %1 is outside the travel</source>
        <translation>Перемещение отклонено: Y %1 вне хода</translation>
    </message>
    <message>
        <source>Output %1 is not a configured port, it is not switched</source>
        <translation>Выход %1 не является настроенным портом и не переключён</translation>
    </message>
    <message>
        <source>%1Origin Point (X%2, Z%3, B%4), Rotate Center (X%5, Z%6)</source>
        <translation>%1Нулевая точка (X%2, Z%3, B%4), центр вращения (X%5, Z%6)</translation>
    </message>
    <message>
        <source>The HVT  is not enabled, seek center is stopped</source>
        <translation>Следящая система не включена, поиск центра остановлен</translation>
    </message>
    <message>
        <source>This tube do not support seek center</source>
        <translation>Для этой трубы поиск центра невозможен</translation>
    </message>
    <message>
        <source>Non idle state</source>
        <translation>Не в состоянии простоя</translation>
    </message>
    <message>
        <source>The system is not go origin, the axis coordinate may be not correct, are you sure to continue?</source>
        <translation>Система не выведена в ноль, координаты осей могут быть неверны. Продолжить?</translation>
    </message>
    <message>
        <source>No Valid Data</source>
        <translation>Нет действительных данных</translation>
    </message>
    <message>
        <source>Rotate center B position refused: the value is not a number</source>
        <translation>Положение B центра вращения отклонено: значение не является числом</translation>
    </message>
    <message>
        <source>No valid basic data, The four points seek center can not process</source>
        <translation>Нет действительных базовых данных, поиск центра по четырём точкам невозможен</translation>
    </message>
    <message>
        <source>The four points seek center can not process</source>
        <translation>Поиск центра по четырём точкам невозможен</translation>
    </message>
    <message>
        <source>The five points level seek center can not process</source>
        <translation>Поиск центра с выравниванием по пяти точкам невозможен</translation>
    </message>
    <message>
        <source>Seek center failed: %1</source>
        <translation>Поиск центра не удался: %1</translation>
    </message>
    <message>
        <source>Seek center failed: %1 probes measured, %2 needed</source>
        <translation>Поиск центра не удался: измерено точек %1, нужно %2</translation>
    </message>
    <message>
        <source>Four Points Seek Center Done, </source>
        <translation>Поиск центра по четырём точкам завершён, </translation>
    </message>
    <message>
        <source>Five Points Level Seek Center Done, </source>
        <translation>Поиск центра по пяти точкам завершён, </translation>
    </message>
    <message>
        <source>Graph Nesting......</source>
        <translation>Раскрой чертежа...</translation>
    </message>
    <message>
        <source>Contours has not been sorted automatically, please execute automatical sort first</source>
        <translation>Контуры не отсортированы, сначала выполните автосортировку</translation>
    </message>
    <message>
        <source>Main window is not active, please active the main window first</source>
        <translation>Главное окно не активно, сначала активируйте его</translation>
    </message>
    <message>
        <source>Please load graphics before start</source>
        <translation>Загрузите чертёж перед запуском</translation>
    </message>
    <message>
        <source>The XY axis has not go origin, the axis has the risk of crash, are you sure continue to process?</source>
        <translation>Оси XY не выведены в ноль, есть риск столкновения. Продолжить обработку?</translation>
    </message>
    <message>
        <source>%1: Actual Time: %2 s</source>
        <translation>%1: фактическое время: %2 с</translation>
    </message>
    <message>
        <source>Currently in processing or paused state</source>
        <translation>Идёт обработка или пауза</translation>
    </message>
    <message>
        <source>Path plan error: %1</source>
        <translation>Ошибка планирования пути: %1</translation>
    </message>
    <message>
        <source>No recorded process state was found, the process can not be resumed</source>
        <translation>Записанное состояние обработки не найдено, возобновление невозможно</translation>
    </message>
    <message>
        <source>Remoter disconnected</source>
        <translation>Пульт отключён</translation>
    </message>
    <message>
        <source>Axis Jog Stop</source>
        <translation>Стоп толчкового перемещения оси</translation>
    </message>
    <message>
        <source>ZF Jog Stop</source>
        <translation>Стоп толчкового перемещения ZF</translation>
    </message>
    <message>
        <source>Laser Off</source>
        <translation>Лазер выкл.</translation>
    </message>
    <message>
        <source>PRX is not connected, Do you want to reconnect PRX Device?</source>
        <translation>PRX не подключён. Переподключить устройство PRX?</translation>
    </message>
    <message>
        <source>ZF is not connected, Do you want to reconnect ZF Device?</source>
        <translation>ZF не подключён. Переподключить устройство ZF?</translation>
    </message>
    <message>
        <source>AF is not connected, Do you want to reconnect AF Device?</source>
        <translation>AF не подключён. Переподключить устройство AF?</translation>
    </message>
    <message>
        <source>No contour to process</source>
        <translation>Нет контуров для обработки</translation>
    </message>
    <message>
        <source>The zero point has not been initialized, system can not move</source>
        <translation>Нулевая точка не инициализирована, перемещение невозможно</translation>
    </message>
    <message>
        <source>Break point is invalid</source>
        <translation>Точка обрыва недействительна</translation>
    </message>
    <message>
        <source>Current break point position is not in X axis normal range, action can not start</source>
        <translation>Точка обрыва вне нормального диапазона оси X, действие невозможно</translation>
    </message>
    <message>
        <source>Current break point position is not in Y axis normal range, action can not start</source>
        <translation>Точка обрыва вне нормального диапазона оси Y, действие невозможно</translation>
    </message>
    <message>
        <source>B Axis dual servo is not synchronized, continue move?</source>
        <translation>Сервоприводы оси B не синхронизированы. Продолжить перемещение?</translation>
    </message>
    <message>
        <source>The HVT  is not enabled, Adjust flat is stopped</source>
        <translation>Следящая система не включена, выравнивание остановлено</translation>
    </message>
    <message>
        <source>The recent process will recovery, continue?</source>
        <translation>Последняя обработка будет восстановлена. Продолжить?</translation>
    </message>
    <message>
        <source>Fifo: %1</source>
        <translation>Fifo: %1</translation>
    </message>
    <message>
        <source>X: %1</source>
        <translation>X: %1</translation>
    </message>
    <message>
        <source>B: %1</source>
        <translation>B: %1</translation>
    </message>
    <message>
        <source>Y: %1</source>
        <translation>Y: %1</translation>
    </message>
    <message>
        <source>Y1: %1</source>
        <translation>Y1: %1</translation>
    </message>
    <message>
        <source>Y2: %1</source>
        <translation>Y2: %1</translation>
    </message>
    <message>
        <source>B1: %1</source>
        <translation>B1: %1</translation>
    </message>
    <message>
        <source>V: %1</source>
        <translation>V: %1</translation>
    </message>
    <message>
        <source>B2: %1</source>
        <translation>B2: %1</translation>
    </message>
    <message>
        <source>Process Number: %1</source>
        <translation>Обработано: %1</translation>
    </message>
    <message>
        <source>Cycle Index Number: %1</source>
        <translation>Цикл: %1</translation>
    </message>
    <message>
        <source>HVT: Disabled</source>
        <translation>Следящая система: отключена</translation>
    </message>
    <message>
        <source>HVT: %1</source>
        <translation>HVT: %1</translation>
    </message>
    <message>
        <source>Z: %1</source>
        <translation>Z: %1</translation>
    </message>
    <message>
        <source>ECH: Disabled</source>
        <translation>ECH: отключён</translation>
    </message>
    <message>
        <source>ECH: %1</source>
        <translation>ECH: %1</translation>
    </message>
    <message>
        <source>U: %1</source>
        <translation>U: %1</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Adv Select</source>
        <translation>Расширенный выбор</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>DI function (%1) is triggered</source>
        <translation>Сработала функция DI (%1)</translation>
    </message>
    <message>
        <source>Holder %1 lay down failed, the process will be paused</source>
        <translation>Опора %1 не опустилась, обработка будет приостановлена</translation>
    </message>
    <message>
        <source>Holder %1 lay down failed, the move will be stopped</source>
        <translation>Опора %1 не опустилась, перемещение будет остановлено</translation>
    </message>
    <message>
        <source>Please load graphics before add wrap</source>
        <translation>Загрузите чертёж перед обёртыванием</translation>
    </message>
    <message>
        <source>This tube do not support add wrap</source>
        <translation>Для этой трубы обёртывание невозможно</translation>
    </message>
    <message>
        <source>The drawing could not be wrapped: %1</source>
        <translation>Чертёж не удалось обернуть: %1</translation>
    </message>
    <message>
        <source>Coating...</source>
        <translation>Обёртывание...</translation>
    </message>
    <message>
        <source>The part can not be built: %1</source>
        <translation>Деталь не может быть построена: %1</translation>
    </message>
    <message>
        <source>no cut of the part is left</source>
        <translation>на детали не осталось ни одного реза</translation>
    </message>
    <message>
        <source>Graph Create......</source>
        <translation>Создание чертежа...</translation>
    </message>
    <message>
        <source>montant</source>
        <translation>балясина</translation>
    </message>
    <message>
        <source>surface pipe</source>
        <translation>поручень</translation>
    </message>
    <message>
        <source>column</source>
        <translation>стойка</translation>
    </message>
    <message>
        <source>crosspiece</source>
        <translation>поперечина</translation>
    </message>
    <message>
        <source>The railing&apos;s %1 can not be built from these sizes</source>
        <translation>Элемент перил «%1» нельзя построить по этим размерам</translation>
    </message>
    <message>
        <source>The laser is disabled in the machine parameters (Laser Connect Type), no laser was switched on</source>
        <translation>Лазер отключён в параметрах станка (тип подключения лазера), лазер не включён</translation>
    </message>
    <message>
        <source>Laser On: PWM %1 %, %2 Hz</source>
        <translation>Лазер включён: ШИМ %1 %, %2 Гц</translation>
    </message>
    <message>
        <source>Gas %1 Off</source>
        <translation>Газ %1 выключен</translation>
    </message>
    <message>
        <source>Gas %1 has no output port in the machine parameters, no gas was opened</source>
        <translation>У газа %1 нет выходного порта в параметрах станка, газ не открыт</translation>
    </message>
    <message>
        <source>Gas %1 On: %2</source>
        <translation>Газ %1 включён: %2</translation>
    </message>
    <message>
        <source>No axis returns to the dock point: the machine parameters enable none</source>
        <translation>Ни одна ось не возвращается в точку стоянки: параметры станка не разрешают ни одной</translation>
    </message>
    <message>
        <source>Return to the dock point X: %1 Y: %2 B: %3</source>
        <translation>Возврат в точку стоянки X: %1 Y: %2 B: %3</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>не задано</translation>
    </message>
    <message>
        <source>Graph files (*.tbf *.iges *.igs);;Tube Graph files (*.tbf);;IGES files (*.iges *.igs)</source>
        <translation>Файлы чертежей (*.tbf *.iges *.igs);;Файлы труб (*.tbf);;Файлы IGES (*.iges *.igs)</translation>
    </message>
    <message>
        <source>Graph files (*.dxf)</source>
        <translation>Файлы чертежей (*.dxf)</translation>
    </message>
    <message>
        <source>Tube Graph files (*.tbf);;IGES files (*.iges *.igs)</source>
        <translation>Файлы труб (*.tbf);;Файлы IGES (*.iges *.igs)</translation>
    </message>
    <message>
        <source>Graph files (*.tbf *.3dprj *.iges *.igs);;Tube Graph files (*.tbf);;Project files (*.3dprj);;IGES files (*.iges *.igs)</source>
        <translation>Файлы чертежей (*.tbf *.3dprj *.iges *.igs);;Файлы труб (*.tbf);;Файлы проектов (*.3dprj);;Файлы IGES (*.iges *.igs)</translation>
    </message>
    <message>
        <source>Tube Graph files (*.tbf)</source>
        <translation>Файлы труб (*.tbf)</translation>
    </message>
    <message>
        <source>The part spans X %1 to %2 mm at the process origin X %3 mm, the X travel is %4 to %5 mm; the origin X is %6 + %7 - %8 - %9</source>
        <translation>Деталь занимает по X от %1 до %2 мм при начале обработки X %3 мм, ход оси X от %4 до %5 мм; начало X = %6 + %7 - %8 - %9</translation>
    </message>
    <message>
        <source>%1 X Offset %2 Z Offset %3</source>
        <translation>%1 Смещение X %2 Смещение Z %3</translation>
    </message>
    <message>
        <source>%1 TubeManuOrigin RotateCenter X %2 Z %3</source>
        <translation>%1 Ручная нулевая точка трубы, центр вращения X %2 Z %3</translation>
    </message>
    <message>
        <source>%1 NewManuOrigin RotateCenter X %2 Z %3</source>
        <translation>%1 Новая ручная нулевая точка, центр вращения X %2 Z %3</translation>
    </message>
    <message>
        <source>%1 MultiPt OriginPt X %2 Z %3</source>
        <translation>%1 Нулевая точка по нескольким точкам X %2 Z %3</translation>
    </message>
    <message>
        <source>Manu End</source>
        <translation>Ручная обработка завершена</translation>
    </message>
    <message>
        <source>The run is not resumed: the motion card has not taken the pause, so the machine&apos;s motion is not known. Resume once the card has taken the pause, or use Stop.</source>
        <translation>Работа не продолжена: плата управления движением не приняла паузу, поэтому движение станка неизвестно. Продолжите, когда плата примет паузу, или используйте «Стоп».</translation>
    </message>
    <message>
        <source>Back and Forward are refused: the motion card has not taken the pause, so the machine&apos;s motion is not known. Use them once the card has taken the pause, or use Stop.</source>
        <translation>«Назад» и «Вперёд» отклонены: плата управления движением не приняла паузу, поэтому движение станка неизвестно. Используйте их, когда плата примет паузу, или используйте «Стоп».</translation>
    </message>
    <message>
        <source>The run does not go on: the motion card did not keep its place while it was lost, so the machine&apos;s position is not known. Home the axes first; the run then goes on from its record.</source>
        <translation>Работа не продолжается: плата управления движением не сохранила своё положение, пока связь с ней была потеряна, поэтому положение станка неизвестно. Сначала выполните выход осей в ноль; затем работа продолжится по её записи.</translation>
    </message>
    <message>
        <source>No drawing was chosen to wrap: choose its DXF file in &quot;DXF File Path&quot;.</source>
        <translation>Не выбран чертёж для обёртывания: выберите его файл DXF в поле «Путь к файлу DXF».</translation>
    </message>
</context>
<context>
    <name>CTitledDlg</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>CTranslatorManager</name>
    <message>
        <source>The translation %1 is missing or damaged; the texts stay in English</source>
        <translation>Файл перевода %1 отсутствует или повреждён; тексты остаются на английском</translation>
    </message>
</context>
<context>
    <name>CTubeGeneralEditCmd</name>
    <message>
        <source>Hole Tube</source>
        <translation>Отверстие в трубе</translation>
    </message>
    <message>
        <source>Coat Tube</source>
        <translation>Обернуть трубу</translation>
    </message>
</context>
<context>
    <name>CTubeSurfaceCorrectCmd</name>
    <message>
        <source>Set Surface-Center-Correction position</source>
        <translation>Задать положение коррекции центра грани</translation>
    </message>
</context>
<context>
    <name>CVirtualMachine</name>
    <message>
        <source>The step &quot;%1&quot; needs more arguments than it was given; it failed.</source>
        <translation>Шагу «%1» нужно больше аргументов, чем передано; шаг не выполнен.</translation>
    </message>
    <message>
        <source>The card refused the motion items %1 times (result %2); the run is paused.</source>
        <translation>Плата %1 раз отклонила элементы движения (результат %2); работа приостановлена.</translation>
    </message>
    <message>
        <source>The card halted at the unknown work-part command %1; the run is paused.</source>
        <translation>Плата остановилась на неизвестной команде детали %1; работа приостановлена.</translation>
    </message>
    <message>
        <source>The %1 axis is not enabled, relative move can not process</source>
        <translation>Ось %1 не включена, относительное перемещение невозможно</translation>
    </message>
    <message>
        <source>The %1 axis is not enabled, absolute move can not process</source>
        <translation>Ось %1 не включена, абсолютное перемещение невозможно</translation>
    </message>
    <message>
        <source>The %1 axis is not enabled, go origin can not process</source>
        <translation>Ось %1 не включена, выход в ноль невозможен</translation>
    </message>
    <message>
        <source>Return Mark Pt</source>
        <translation>Возврат в точку метки</translation>
    </message>
    <message>
        <source>mark point</source>
        <translation>точка метки</translation>
    </message>
    <message>
        <source>Extension Axis Move Rel</source>
        <translation>Относительное перемещение доп. оси</translation>
    </message>
    <message>
        <source>Extension Axis Move Abs</source>
        <translation>Абсолютное перемещение доп. оси</translation>
    </message>
    <message>
        <source>Axis Go Origin</source>
        <translation>Выход оси в ноль</translation>
    </message>
    <message>
        <source>extension axis</source>
        <translation>доп. ось</translation>
    </message>
    <message>
        <source>Set DO %1</source>
        <translation>Установить DO %1</translation>
    </message>
    <message>
        <source>Set DA %1</source>
        <translation>Установить DA %1</translation>
    </message>
    <message>
        <source>Set PWM</source>
        <translation>Установить ШИМ</translation>
    </message>
    <message>
        <source>No work frame can be computed: the command hub has not registered it; the step failed.</source>
        <translation>Невозможно вычислить систему координат детали: центр команд её не зарегистрировал; шаг не выполнен.</translation>
    </message>
    <message>
        <source>Axis %1 is not an axis of the card; the move failed.</source>
        <translation>Ось %1 не принадлежит плате; перемещение не выполнено.</translation>
    </message>
    <message>
        <source>The move does not fit the card&apos;s pulse range; it failed.</source>
        <translation>Перемещение не укладывается в диапазон импульсов платы; не выполнено.</translation>
    </message>
    <message>
        <source>The card did not confirm the move (result %1); it failed.</source>
        <translation>Плата не подтвердила перемещение (результат %1); не выполнено.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not confirmed (answer %2); the step failed.</source>
        <translation>«%1» не подтверждено (ответ %2); шаг не выполнен.</translation>
    </message>
    <message>
        <source>Axis Move Rel Pulse X: %1, Y: %2, Z: %3 A: %4 Speed %5 Acc %6</source>
        <translation>Относительное перемещение в импульсах X: %1, Y: %2, Z: %3 A: %4 скорость %5 ускорение %6</translation>
    </message>
    <message>
        <source>Adjust Flat</source>
        <translation>Выравнивание</translation>
    </message>
    <message>
        <source>Seek Center</source>
        <translation>Поиск центра</translation>
    </message>
    <message>
        <source>Rotate Mech Center</source>
        <translation>Поворот механического центра</translation>
    </message>
    <message>
        <source>%1: %2 seek passes in fast mode, limited to %3</source>
        <translation>%1: %2 проходов поиска в быстром режиме, ограничено до %3</translation>
    </message>
    <message>
        <source>Single Side Seek Center</source>
        <translation>Поиск центра с одной стороны</translation>
    </message>
    <message>
        <source>Multi Pt Seek Center</source>
        <translation>Поиск центра по нескольким точкам</translation>
    </message>
    <message>
        <source>Four Pt Seek Center</source>
        <translation>Поиск центра по четырём точкам</translation>
    </message>
    <message>
        <source>Four Pt Seek Center Start</source>
        <translation>Начало поиска центра по четырём точкам</translation>
    </message>
    <message>
        <source>Five Pt Level Seek Center</source>
        <translation>Поиск центра с выравниванием по пяти точкам</translation>
    </message>
    <message>
        <source>Five Pt Level Seek Center Start</source>
        <translation>Начало поиска центра по пяти точкам</translation>
    </message>
    <message>
        <source>Return to Rotate Center B </source>
        <translation>Возврат B в центр вращения </translation>
    </message>
    <message>
        <source>Chuck clamp</source>
        <translation>зажим патрона</translation>
    </message>
    <message>
        <source>Chuck Clamp</source>
        <translation>Зажим патрона</translation>
    </message>
    <message>
        <source>Wait Chuck Clamp Done</source>
        <translation>Ждать зажима патрона</translation>
    </message>
    <message>
        <source>Chuck loose</source>
        <translation>разжим патрона</translation>
    </message>
    <message>
        <source>Chuck Loose</source>
        <translation>Разжим патрона</translation>
    </message>
    <message>
        <source>Wait Chuck Loose Done</source>
        <translation>Ждать разжима патрона</translation>
    </message>
    <message>
        <source>Holder lift up</source>
        <translation>подъём опоры</translation>
    </message>
    <message>
        <source>Holder Lift Up</source>
        <translation>Подъём опоры</translation>
    </message>
    <message>
        <source>Holder lay down</source>
        <translation>опускание опоры</translation>
    </message>
    <message>
        <source>Holder Lay Down</source>
        <translation>Опускание опоры</translation>
    </message>
    <message>
        <source>All holders lift up</source>
        <translation>подъём всех опор</translation>
    </message>
    <message>
        <source>All Holder Lift Up</source>
        <translation>Подъём всех опор</translation>
    </message>
    <message>
        <source>Wait All Holder Lift Up Done</source>
        <translation>Ждать подъёма всех опор</translation>
    </message>
    <message>
        <source>All holders lay down</source>
        <translation>опускание всех опор</translation>
    </message>
    <message>
        <source>All Holder Lay Down</source>
        <translation>Опускание всех опор</translation>
    </message>
    <message>
        <source>Wait All Holder Lay Down Done</source>
        <translation>Ждать опускания всех опор</translation>
    </message>
    <message>
        <source>The devices can not be %1 while the machine is busy (state %2), please stop process first</source>
        <translation>Нельзя выполнить «%1» для устройств, пока станок занят (состояние %2); сначала остановите обработку</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>отключение</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>подключение</translation>
    </message>
    <message>
        <source>The axis index %1 of axis %2 is outside 0 to 15; the card&apos;s axis configuration was not written</source>
        <translation>Номер %1 оси %2 вне диапазона 0–15; конфигурация осей платы не записана</translation>
    </message>
    <message>
        <source>The auto-focus axis index %1 is not an axis of the extension card (0 to 3)</source>
        <translation>Номер оси автофокуса %1 не является осью платы расширения (0–3)</translation>
    </message>
    <message>
        <source>gives parameter %1 the value &quot;%2&quot;, which is no whole number of 32 bits</source>
        <translation>задаёт параметру %1 значение «%2», которое не является 32-битным целым</translation>
    </message>
    <message>
        <source>gives parameter %1 the value &quot;%2&quot;, which lies outside its range %3 to %4</source>
        <translation>задаёт параметру %1 значение «%2» вне диапазона %3–%4</translation>
    </message>
    <message>
        <source>gives parameter %1 the value &quot;%2&quot;, which is no number</source>
        <translation>задаёт параметру %1 значение «%2», которое не является числом</translation>
    </message>
    <message>
        <source>PLC group &quot;%1&quot; refused, nothing of it runs: entry %2 &quot;%3&quot; %4</source>
        <translation>Группа PLC «%1» отклонена и не выполняется: запись %2 «%3» %4</translation>
    </message>
    <message>
        <source>is no registered action</source>
        <translation>не является зарегистрированным действием</translation>
    </message>
    <message>
        <source>has %1 parameters where the action takes %2</source>
        <translation>имеет %1 параметров, а действие принимает %2</translation>
    </message>
    <message>
        <source>names parameter %1 %2, which the action does not take there</source>
        <translation>указывает параметр %1 %2, который действие здесь не принимает</translation>
    </message>
    <message>
        <source>Extend Y Axis Distance Length</source>
        <translation>Дополнительное расстояние по оси Y</translation>
    </message>
    <message>
        <source>Middle Chuck Loose</source>
        <translation>Разжим среднего патрона</translation>
    </message>
    <message>
        <source>Wait Middle Chuck Loose Done</source>
        <translation>Ждать разжима среднего патрона</translation>
    </message>
    <message>
        <source>Return Dock Point</source>
        <translation>Возврат в точку стоянки</translation>
    </message>
    <message>
        <source>Return Mark Point</source>
        <translation>Возврат в точку метки</translation>
    </message>
    <message>
        <source>Axis Wait Move Done</source>
        <translation>Ждать окончания перемещения оси</translation>
    </message>
    <message>
        <source>Cut Head Start</source>
        <translation>Начало подрезки торца трубы</translation>
    </message>
    <message>
        <source>Cut Head End</source>
        <translation>Конец подрезки торца трубы</translation>
    </message>
    <message>
        <source>Feed Tube Stop Sensor Triggered</source>
        <translation>Сработал датчик остановки подачи</translation>
    </message>
    <message>
        <source>Weld Seam Seek OK</source>
        <translation>Сварной шов найден</translation>
    </message>
    <message>
        <source>Weld Seam Seek Timeout Warning</source>
        <translation>Авария: тайм-аут поиска шва</translation>
    </message>
    <message>
        <source>Weld Seam Seek Timeout Error</source>
        <translation>Ошибка: тайм-аут поиска шва</translation>
    </message>
    <message>
        <source>There is no mark point %1, system can not move</source>
        <translation>Точки метки %1 нет, перемещение невозможно</translation>
    </message>
    <message>
        <source>The %1 has not been initialized, system can not move</source>
        <translation>%1 не инициализирован(а), перемещение невозможно</translation>
    </message>
    <message>
        <source>The focus move does not fit the device&apos;s range; it failed.</source>
        <translation>Перемещение фокуса вне диапазона устройства; не выполнено.</translation>
    </message>
    <message>
        <source>AF Write Parameter</source>
        <translation>AF запись параметра</translation>
    </message>
    <message>
        <source>AF Save Parameters</source>
        <translation>AF сохранение параметров</translation>
    </message>
    <message>
        <source>AF Restart</source>
        <translation>AF перезапуск</translation>
    </message>
    <message>
        <source>AF Jog</source>
        <translation>AF толчковое перемещение</translation>
    </message>
    <message>
        <source>AF Move To Focus Pos</source>
        <translation>AF в положение фокуса</translation>
    </message>
    <message>
        <source>AF Stop</source>
        <translation>AF стоп</translation>
    </message>
    <message>
        <source>AF Go Origin</source>
        <translation>AF выход в ноль</translation>
    </message>
    <message>
        <source>Extension Axis Stop</source>
        <translation>Стоп доп. оси</translation>
    </message>
    <message>
        <source>ZF Follow</source>
        <translation>ZF слежение</translation>
    </message>
    <message>
        <source>ZF Lift Up</source>
        <translation>ZF подъём</translation>
    </message>
    <message>
        <source>ZF Jog</source>
        <translation>ZF толчковое перемещение</translation>
    </message>
    <message>
        <source>ZF Edge Follow</source>
        <translation>ZF слежение у кромки</translation>
    </message>
    <message>
        <source>ZF Jog Debug</source>
        <translation>ZF отладочное толчковое перемещение</translation>
    </message>
    <message>
        <source>ZF Move Rel</source>
        <translation>ZF относительное перемещение</translation>
    </message>
    <message>
        <source>ZF Move Abs</source>
        <translation>ZF абсолютное перемещение</translation>
    </message>
    <message>
        <source>ZF Stop</source>
        <translation>ZF стоп</translation>
    </message>
    <message>
        <source>ZF Go Origin</source>
        <translation>ZF выход в ноль</translation>
    </message>
    <message>
        <source>ZF Set Mode</source>
        <translation>ZF установка режима</translation>
    </message>
    <message>
        <source>ZF Real Time Monitor</source>
        <translation>ZF контроль в реальном времени</translation>
    </message>
    <message>
        <source>ZF Curve Sampling</source>
        <translation>ZF выборка кривой</translation>
    </message>
    <message>
        <source>ZF Edge Seek</source>
        <translation>ZF поиск кромки</translation>
    </message>
    <message>
        <source>ZF Vibration Restrain</source>
        <translation>ZF подавление вибраций</translation>
    </message>
    <message>
        <source>ZF Write Parameter</source>
        <translation>ZF запись параметра</translation>
    </message>
    <message>
        <source>HVT save parameters</source>
        <translation>сохранение параметров следящей системы</translation>
    </message>
    <message>
        <source>ZF Save Parameters</source>
        <translation>ZF сохранение параметров</translation>
    </message>
    <message>
        <source>ZF Restart</source>
        <translation>ZF перезапуск</translation>
    </message>
    <message>
        <source>HVT factory reset</source>
        <translation>сброс следящей системы к заводским настройкам</translation>
    </message>
    <message>
        <source>ZF Factory Reset</source>
        <translation>ZF сброс к заводским настройкам</translation>
    </message>
    <message>
        <source>HVT start servo calibration</source>
        <translation>начало калибровки сервопривода следящей системы</translation>
    </message>
    <message>
        <source>ZF Servo Calibration</source>
        <translation>ZF калибровка сервопривода</translation>
    </message>
    <message>
        <source>ZF calibration without position</source>
        <translation>ZF калибровка без положения</translation>
    </message>
    <message>
        <source>ZF Calibrate</source>
        <translation>ZF калибровка</translation>
    </message>
    <message>
        <source>ZF calibration with position %1 um</source>
        <translation>ZF калибровка с положением %1 um</translation>
    </message>
    <message>
        <source>HVT calibration done, the result is excellence</source>
        <translation>Калибровка следящей системы завершена: результат отличный</translation>
    </message>
    <message>
        <source>HVT calibration done, the result is good</source>
        <translation>Калибровка следящей системы завершена: результат хороший</translation>
    </message>
    <message>
        <source>HVT calibration done, the result is bad</source>
        <translation>Калибровка следящей системы завершена: результат плохой</translation>
    </message>
    <message>
        <source>The HVT calibration table could not be read (result %1); calib.csv is unchanged.</source>
        <translation>Не удалось прочитать таблицу калибровки следящей системы (результат %1); calib.csv не изменён.</translation>
    </message>
    <message>
        <source>The HVT calibration table could not be written to calib.csv.</source>
        <translation>Не удалось записать таблицу калибровки следящей системы в calib.csv.</translation>
    </message>
    <message>
        <source>SignalCorrection not enabled</source>
        <translation>Коррекция сигнала не включена</translation>
    </message>
    <message>
        <source>SignalCorrection not executed, safePosition: %1, currentHeight: %2</source>
        <translation>Коррекция сигнала не выполнена, безопасное положение: %1, текущая высота: %2</translation>
    </message>
    <message>
        <source>SignalCorrection executed, safePosition: %1, currentHeight: %2</source>
        <translation>Коррекция сигнала выполнена, безопасное положение: %1, текущая высота: %2</translation>
    </message>
    <message>
        <source>ZF Signal Correction</source>
        <translation>ZF коррекция сигнала</translation>
    </message>
    <message>
        <source>Signal Compenstation %1</source>
        <translation>Компенсация сигнала %1</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>включена</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>отключена</translation>
    </message>
    <message>
        <source>ZF Signal Compensation</source>
        <translation>ZF компенсация сигнала</translation>
    </message>
    <message>
        <source>Stage %1 is no stage of a layer; the step failed.</source>
        <translation>Ступень %1 не является ступенью слоя; шаг не выполнен.</translation>
    </message>
    <message>
        <source>Gas type %1 does not exist; no gas was opened.</source>
        <translation>Тип газа %1 не существует; газ не открыт.</translation>
    </message>
    <message>
        <source>Gas On</source>
        <translation>Газ вкл.</translation>
    </message>
    <message>
        <source>Gas Off</source>
        <translation>Газ выкл.</translation>
    </message>
    <message>
        <source>Side Protect Gas On</source>
        <translation>Боковой защитный газ вкл.</translation>
    </message>
    <message>
        <source>Side Protect Gas Off</source>
        <translation>Боковой защитный газ выкл.</translation>
    </message>
    <message>
        <source>Laser Gate On</source>
        <translation>Затвор лазера открыт</translation>
    </message>
    <message>
        <source>Laser Gate Off</source>
        <translation>Затвор лазера закрыт</translation>
    </message>
    <message>
        <source>Set Peak Current</source>
        <translation>Задать пиковый ток</translation>
    </message>
    <message>
        <source>Go origin</source>
        <translation>выход в ноль</translation>
    </message>
    <message>
        <source>Axis Disable Soft Limit</source>
        <translation>Отключить программный предел оси</translation>
    </message>
    <message>
        <source>All Go Origin Start</source>
        <translation>Начало выхода всех осей в ноль</translation>
    </message>
    <message>
        <source>Wait All Holder Lay Down</source>
        <translation>Ждать опускания всех опор</translation>
    </message>
    <message>
        <source>Y1/Y2 double driver disabled</source>
        <translation>Двойной привод Y1/Y2 отключён</translation>
    </message>
    <message>
        <source>AF Wait Go Origin Done</source>
        <translation>AF ждать выхода в ноль</translation>
    </message>
    <message>
        <source>ZF Wait Go Origin Done</source>
        <translation>ZF ждать выхода в ноль</translation>
    </message>
    <message>
        <source>Ext U Axis Go Origin</source>
        <translation>Дополнительная ось U выход в ноль</translation>
    </message>
    <message>
        <source>Ext V Axis Go Origin</source>
        <translation>Дополнительная ось V выход в ноль</translation>
    </message>
    <message>
        <source>Ext U Axis Go Origin Done</source>
        <translation>Доп. ось U в нуле</translation>
    </message>
    <message>
        <source>Ext V Axis Go Origin Done</source>
        <translation>Доп. ось V в нуле</translation>
    </message>
    <message>
        <source>Wait All Holder Lift Up</source>
        <translation>Ждать подъёма всех опор</translation>
    </message>
    <message>
        <source>All Go Origin Done</source>
        <translation>Все оси в нуле</translation>
    </message>
    <message>
        <source>Axis Move to Rotate Center</source>
        <translation>Перемещение оси в центр вращения</translation>
    </message>
    <message>
        <source>Axis Move to Rotate Center Done</source>
        <translation>Ось в центре вращения</translation>
    </message>
    <message>
        <source>Follower go origin</source>
        <translation>выход следящей системы в ноль</translation>
    </message>
    <message>
        <source>ZF Go Origin Start</source>
        <translation>ZF начало выхода в ноль</translation>
    </message>
    <message>
        <source>ZF Go Origin Done</source>
        <translation>ZF в нуле</translation>
    </message>
    <message>
        <source>Ext axis go origin</source>
        <translation>выход доп. оси в ноль</translation>
    </message>
    <message>
        <source>ZF Move To Safe Pos</source>
        <translation>ZF в безопасное положение</translation>
    </message>
    <message>
        <source>ZF Wait Move Done</source>
        <translation>ZF ждать окончания перемещения</translation>
    </message>
    <message>
        <source>Ext Axis %1 Go Origin</source>
        <translation>Доп. ось %1 выход в ноль</translation>
    </message>
    <message>
        <source>Ext Axis Wait Move Done</source>
        <translation>Доп. ось: ждать окончания перемещения</translation>
    </message>
    <message>
        <source>Follower calibration</source>
        <translation>калибровка следящей системы</translation>
    </message>
    <message>
        <source>The safe position %1 is beyond the follower&apos;s range, the calibration can not start</source>
        <translation>Безопасное положение %1 вне диапазона следящей системы, калибровку нельзя начать</translation>
    </message>
    <message>
        <source>HVT start calibration</source>
        <translation>начало калибровки следящей системы</translation>
    </message>
    <message>
        <source>HVT calibration Done</source>
        <translation>Калибровка следящей системы завершена</translation>
    </message>
    <message>
        <source>ZF Open Suppression</source>
        <translation>ZF включить подавление</translation>
    </message>
    <message>
        <source>Sensor is valid, the axis does not need move</source>
        <translation>Датчик активен, перемещение оси не нужно</translation>
    </message>
    <message>
        <source>Sensor is not valid, the axis start move</source>
        <translation>Датчик не активен, ось начинает перемещение</translation>
    </message>
    <message>
        <source>Wait sensor is valid, the axis stop move</source>
        <translation>Ожидание датчика, ось останавливается</translation>
    </message>
    <message>
        <source>Axis move done, and sensor is not valid, the process failed</source>
        <translation>Перемещение оси завершено, датчик не активен; процесс не выполнен</translation>
    </message>
    <message>
        <source>The axis %1 does not exist, its switch can not be waited for</source>
        <translation>Оси %1 нет, ожидание её переключения невозможно</translation>
    </message>
    <message>
        <source>The firmware can not be downloaded while the machine is busy (state %1), please stop process first</source>
        <translation>Нельзя загрузить прошивку, пока станок занят (состояние %1); сначала остановите обработку</translation>
    </message>
    <message>
        <source>ZF Correct Signal</source>
        <translation>ZF коррекция сигнала</translation>
    </message>
    <message>
        <source>HVT set signal compensation</source>
        <translation>установка компенсации сигнала следящей системы</translation>
    </message>
    <message>
        <source>chuck</source>
        <translation>патрон</translation>
    </message>
    <message>
        <source>holder</source>
        <translation>опора</translation>
    </message>
    <message>
        <source>Wait Holder Lift Up Done</source>
        <translation>Ждать подъёма опоры</translation>
    </message>
    <message>
        <source>Wait Holder Lay Down Done</source>
        <translation>Ждать опускания опоры</translation>
    </message>
    <message>
        <source>Start Loop</source>
        <translation>Начало цикла</translation>
    </message>
    <message>
        <source>jump index</source>
        <translation>номер перехода</translation>
    </message>
    <message>
        <source>Start Loop %1 / %2</source>
        <translation>Начало цикла %1 / %2</translation>
    </message>
    <message>
        <source>ZF Move To Safe Position</source>
        <translation>ZF в безопасное положение</translation>
    </message>
    <message>
        <source>X Axis Move To Avoid Position</source>
        <translation>Ось X в положение отвода</translation>
    </message>
    <message>
        <source>Main Chuck Loose</source>
        <translation>Разжим главного патрона</translation>
    </message>
    <message>
        <source>Tail Chuck Loose</source>
        <translation>Разжим заднего патрона</translation>
    </message>
    <message>
        <source>Wait X1 Axis Move Done</source>
        <translation>Ждать окончания перемещения оси X1</translation>
    </message>
    <message>
        <source>Wait X Axis Move Done</source>
        <translation>Ждать окончания перемещения оси X</translation>
    </message>
    <message>
        <source>Wait Main Chuck Loose Done</source>
        <translation>Ждать разжима главного патрона</translation>
    </message>
    <message>
        <source>Wait Tail Chuck Loose Done</source>
        <translation>Ждать разжима заднего патрона</translation>
    </message>
    <message>
        <source>Enable %1 Axis</source>
        <translation>Включить ось %1</translation>
    </message>
    <message>
        <source>Wait Enable %1 Axis Done</source>
        <translation>Ждать включения оси %1</translation>
    </message>
    <message>
        <source>Y2 Axis Go Origin</source>
        <translation>Ось Y2 выход в ноль</translation>
    </message>
    <message>
        <source>Wait Y2 Axis Go Origin Done</source>
        <translation>Ждать выхода оси Y2 в ноль</translation>
    </message>
    <message>
        <source>Wait Y2 Axis Move Done</source>
        <translation>Ждать окончания перемещения оси Y2</translation>
    </message>
    <message>
        <source>B2/B3 double driver disabled</source>
        <translation>Двойной привод B2/B3 отключён</translation>
    </message>
    <message>
        <source>B1/B2 double driver disabled</source>
        <translation>Двойной привод B1/B2 отключён</translation>
    </message>
    <message>
        <source>B2, B3, Y3 Axis Go Origin</source>
        <translation>Выход осей B2, B3, Y3 в ноль</translation>
    </message>
    <message>
        <source>B1, B2, Y1 Axis Go Origin</source>
        <translation>Выход осей B1, B2, Y1 в ноль</translation>
    </message>
    <message>
        <source>Wait B2, B3, Y3 Axis Go Origin Done</source>
        <translation>Ждать выхода осей B2, B3, Y3 в ноль</translation>
    </message>
    <message>
        <source>Wait B1, B2, Y1 Axis Go Origin Done</source>
        <translation>Ждать выхода осей B1, B2, Y1 в ноль</translation>
    </message>
    <message>
        <source>B2/B3 double driver enabled</source>
        <translation>Двойной привод B2/B3 включён</translation>
    </message>
    <message>
        <source>B1/B2 double driver enabled</source>
        <translation>Двойной привод B1/B2 включён</translation>
    </message>
    <message>
        <source>X Axis Move To Cut Position</source>
        <translation>Ось X в положение резки</translation>
    </message>
    <message>
        <source>Switch to tail mode</source>
        <translation>переход в режим хвоста</translation>
    </message>
    <message>
        <source>Y2 Axis Move To Tail Mode Position</source>
        <translation>Ось Y2 в положение режима хвоста</translation>
    </message>
    <message>
        <source>Switch To Tail Mode Done</source>
        <translation>Переход в режим хвоста выполнен</translation>
    </message>
    <message>
        <source>Switch to normal mode</source>
        <translation>переход в обычный режим</translation>
    </message>
    <message>
        <source>Y2 Axis Move To Normal Mode Position</source>
        <translation>Ось Y2 в положение обычного режима</translation>
    </message>
    <message>
        <source>Y3 Axis Go Origin</source>
        <translation>Ось Y3 выход в ноль</translation>
    </message>
    <message>
        <source>Wait Y3 Axis Go Origin Done</source>
        <translation>Ждать выхода оси Y3 в ноль</translation>
    </message>
    <message>
        <source>Y3 Axis Move To Dock Position %1</source>
        <translation>Ось Y3 в положение стоянки %1</translation>
    </message>
    <message>
        <source>Wait Y3 Axis Move Done</source>
        <translation>Ждать окончания перемещения оси Y3</translation>
    </message>
    <message>
        <source>Y1 Axis Go Origin</source>
        <translation>Ось Y1 выход в ноль</translation>
    </message>
    <message>
        <source>Wait Y1 Axis Go Origin Done</source>
        <translation>Ждать выхода оси Y1 в ноль</translation>
    </message>
    <message>
        <source>Y1 Axis Move To Cut StartPosition</source>
        <translation>Ось Y1 в положение начала резки</translation>
    </message>
    <message>
        <source>Wait Y1 Axis Move Done</source>
        <translation>Ждать окончания перемещения оси Y1</translation>
    </message>
    <message>
        <source>Switch To Normal Mode Done</source>
        <translation>Переход в обычный режим выполнен</translation>
    </message>
    <message>
        <source>Change of the enabled axis</source>
        <translation>смена включённой оси</translation>
    </message>
    <message>
        <source>The machine type %1 does not switch to the %2 axis, its switch would be waited for without end; set the axis to Disabled or choose a three-chuck machine type</source>
        <translation>Тип станка %1 не переключается на ось %2, ожидание было бы бесконечным; отключите ось или выберите тип станка с тремя патронами</translation>
    </message>
    <message>
        <source>%1: the %2 %3 does not exist; the action failed.</source>
        <translation>%1: %2 %3 не существует; действие не выполнено.</translation>
    </message>
    <message>
        <source>Open DO %1</source>
        <translation>Включить DO %1</translation>
    </message>
    <message>
        <source>Close DO %1</source>
        <translation>Выключить DO %1</translation>
    </message>
    <message>
        <source>Wait DI On</source>
        <translation>Ждать включения DI</translation>
    </message>
    <message>
        <source>time-out handling</source>
        <translation>действие по тайм-ауту</translation>
    </message>
    <message>
        <source>Open DA</source>
        <translation>Включить DA</translation>
    </message>
    <message>
        <source>DA channel</source>
        <translation>канал DA</translation>
    </message>
    <message>
        <source>Open DA %1</source>
        <translation>Включить DA %1</translation>
    </message>
    <message>
        <source>Close DA</source>
        <translation>Выключить DA</translation>
    </message>
    <message>
        <source>Close DA %1</source>
        <translation>Выключить DA %1</translation>
    </message>
    <message>
        <source>Open Gas</source>
        <translation>Открыть газ</translation>
    </message>
    <message>
        <source>gas type</source>
        <translation>тип газа</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Открыть %1</translation>
    </message>
    <message>
        <source>Y axis may have the risk of clash, the middle chuck can not clamp</source>
        <translation>Есть риск столкновения оси Y, средний патрон нельзя зажать</translation>
    </message>
    <message>
        <source>The Y axis soft limit does not fit the card&apos;s pulse range; it was not written.</source>
        <translation>Программный предел оси Y вне диапазона импульсов платы; не записан.</translation>
    </message>
    <message>
        <source>Process Stop</source>
        <translation>Обработка остановлена</translation>
    </message>
    <message>
        <source>Laser Off</source>
        <translation>Лазер выкл.</translation>
    </message>
    <message>
        <source>Close Protect Gas</source>
        <translation>Закрыть защитный газ</translation>
    </message>
    <message>
        <source>Close DO</source>
        <translation>Выключить DO</translation>
    </message>
    <message>
        <source>ZF Move to Safe Position</source>
        <translation>ZF в безопасное положение</translation>
    </message>
    <message>
        <source>All Stop Done</source>
        <translation>Всё остановлено</translation>
    </message>
    <message>
        <source>Close Follow Done Control DO</source>
        <translation>Выключить DO окончания слежения</translation>
    </message>
    <message>
        <source>All Pause Done</source>
        <translation>Всё приостановлено</translation>
    </message>
    <message>
        <source>Start Back/Forward Manu</source>
        <translation>Начать ручное движение вперёд/назад</translation>
    </message>
    <message>
        <source>Back/Forward Manu Done</source>
        <translation>Ручное движение вперёд/назад завершено</translation>
    </message>
    <message>
        <source>curContourID: %1</source>
        <translation>Текущий контур (ID): %1</translation>
    </message>
    <message>
        <source>Resume Fifo(%1)</source>
        <translation>Возобновить Fifo(%1)</translation>
    </message>
    <message>
        <source>Cut ZF Open Suppression</source>
        <translation>Резка: ZF включить подавление</translation>
    </message>
    <message>
        <source>Cut ZF Follow</source>
        <translation>Резка: ZF слежение</translation>
    </message>
    <message>
        <source>Cut Set Peak Current</source>
        <translation>Резка: задать пиковый ток</translation>
    </message>
    <message>
        <source>Open Protect Gas</source>
        <translation>Открыть защитный газ</translation>
    </message>
    <message>
        <source>Cut Gas On</source>
        <translation>Резка: газ вкл.</translation>
    </message>
    <message>
        <source>AF Move To Focus Pos Done</source>
        <translation>AF в положении фокуса</translation>
    </message>
    <message>
        <source>Cut ZF Wait Follow Done</source>
        <translation>Резка: ZF ждать окончания слежения</translation>
    </message>
    <message>
        <source>Cut Head Fixed Height</source>
        <translation>Головка на постоянной высоте</translation>
    </message>
    <message>
        <source>Cut Laser On</source>
        <translation>Резка: лазер вкл.</translation>
    </message>
    <message>
        <source>%1 Gas On</source>
        <translation>%1: газ вкл.</translation>
    </message>
    <message>
        <source>%1 Set Peak Current</source>
        <translation>%1: задать пиковый ток</translation>
    </message>
    <message>
        <source>%1 ZF Follow</source>
        <translation>%1: ZF слежение</translation>
    </message>
    <message>
        <source>%1 ZF Wait Follow Done</source>
        <translation>%1: ZF ждать окончания слежения</translation>
    </message>
    <message>
        <source>%1 Laser On</source>
        <translation>%1: лазер вкл.</translation>
    </message>
    <message>
        <source>%1 ZF Gradual Move</source>
        <translation>%1: ZF плавное перемещение</translation>
    </message>
    <message>
        <source>%1 ZF Wait Gradual Move Done</source>
        <translation>%1: ZF ждать окончания плавного перемещения</translation>
    </message>
    <message>
        <source>Cut ZF Edge Follow</source>
        <translation>Резка: ZF слежение у кромки</translation>
    </message>
    <message>
        <source>Cut ZF Wait Edge Follow Start</source>
        <translation>Резка: ZF ждать начала слежения у кромки</translation>
    </message>
    <message>
        <source>Lay Down Tube Offloader</source>
        <translation>Опустить разгрузчик</translation>
    </message>
    <message>
        <source>Find Height ZF Follow Done</source>
        <translation>Поиск высоты: ZF слежение завершено</translation>
    </message>
    <message>
        <source>Save Current Follow Position</source>
        <translation>Сохранить текущее положение слежения</translation>
    </message>
    <message>
        <source>Find Height ZF Follow</source>
        <translation>Поиск высоты: ZF слежение</translation>
    </message>
    <message>
        <source>Resume Interp</source>
        <translation>Возобновить интерполяцию</translation>
    </message>
    <message>
        <source>Return Record Pos</source>
        <translation>Возврат в записанное положение</translation>
    </message>
    <message>
        <source>Main Chuck Clamp</source>
        <translation>Зажим главного патрона</translation>
    </message>
    <message>
        <source>Wait Main Chuck Clamp Done</source>
        <translation>Ждать зажима главного патрона</translation>
    </message>
    <message>
        <source>Aux Clutch Loose</source>
        <translation>Разжать вспомогательный захват</translation>
    </message>
    <message>
        <source>Wait Aux Clutch Loose Done</source>
        <translation>Ждать разжима вспомогательного захвата</translation>
    </message>
    <message>
        <source>Afer Main Chuck Loose, Y1 Axis Move To Position %1</source>
        <translation>После разжима главного патрона ось Y1 перемещается в положение %1</translation>
    </message>
    <message>
        <source>Contour %1 has no recorded &quot;%2&quot;: the run is paused instead of moving Y to 0.</source>
        <translation>У контура %1 нет записанного «%2»: работа приостановлена вместо перемещения Y в 0.</translation>
    </message>
    <message>
        <source>Tube Flip Clutch Clamp</source>
        <translation>Зажим захвата переворота</translation>
    </message>
    <message>
        <source>Wait Tube Flip Clutch Clamp Done</source>
        <translation>Ждать зажима захвата переворота</translation>
    </message>
    <message>
        <source>Tube Flip Clutch Loose</source>
        <translation>Разжим захвата переворота</translation>
    </message>
    <message>
        <source>Wait Tube Flip Clutch Loose Done</source>
        <translation>Ждать разжима захвата переворота</translation>
    </message>
    <message>
        <source>Aux Clutch Clamp</source>
        <translation>Зажать вспомогательный захват</translation>
    </message>
    <message>
        <source>Wait Aux Clutch Clamp Done</source>
        <translation>Ждать зажима вспомогательного захвата</translation>
    </message>
    <message>
        <source>Tail Chuck Clamp</source>
        <translation>Зажим заднего патрона</translation>
    </message>
    <message>
        <source>Wait Tail Chuck Clamp Done</source>
        <translation>Ждать зажима заднего патрона</translation>
    </message>
    <message>
        <source>Y1 Axis Move To Cut Start Position %1</source>
        <translation>Ось Y1 в положение начала резки %1</translation>
    </message>
    <message>
        <source>Y1 Axis Move To Position %1</source>
        <translation>Ось Y1 в положение %1</translation>
    </message>
    <message>
        <source>This machine type never reports the Y2, Y3 and B3 drives switched in: the tail axis change would wait for ever, the run is paused.</source>
        <translation>Этот тип станка никогда не сообщает о подключении приводов Y2, Y3 и B3: смена оси хвоста ждала бы вечно, работа приостановлена.</translation>
    </message>
    <message>
        <source>Y1 Axis Move To Axis Change Position %1</source>
        <translation>Ось Y1 в положение смены оси %1</translation>
    </message>
    <message>
        <source>Y2 Axis Move To Tail Mode Start Position</source>
        <translation>Ось Y2 в начальное положение режима хвоста</translation>
    </message>
    <message>
        <source>Y3 Axis Move To Position %1</source>
        <translation>Ось Y3 в положение %1</translation>
    </message>
    <message>
        <source>Wait X, B3 and Y3 Axis Move Done</source>
        <translation>Ждать окончания перемещения осей X, B3 и Y3</translation>
    </message>
    <message>
        <source>Y1 Axis Move To Cut Start Position</source>
        <translation>Ось Y1 в положение начала резки</translation>
    </message>
    <message>
        <source>The planned number of parts has been completed,the system is paused!</source>
        <translation>Плановое количество деталей выполнено, система приостановлена!</translation>
    </message>
    <message>
        <source>The planned number of parts has been completed,the system is stop!</source>
        <translation>Плановое количество деталей выполнено, система остановлена!</translation>
    </message>
    <message>
        <source>The planned number of parts has been completed,continue processing!</source>
        <translation>Плановое количество деталей выполнено, обработка продолжается!</translation>
    </message>
    <message>
        <source>All Process Done</source>
        <translation>Вся обработка завершена</translation>
    </message>
    <message>
        <source>Middle Chuck Clamp</source>
        <translation>Зажим среднего патрона</translation>
    </message>
    <message>
        <source>Wait Middle Chuck Clamp Done</source>
        <translation>Ждать зажима среднего патрона</translation>
    </message>
    <message>
        <source>Start Fifo Manu</source>
        <translation>Начать ручной Fifo</translation>
    </message>
    <message>
        <source>Fifo Manu Done</source>
        <translation>Ручной Fifo завершён</translation>
    </message>
    <message>
        <source>Move To Fixed Start Y Position</source>
        <translation>Переход в фиксированное начальное положение Y</translation>
    </message>
    <message>
        <source>VM Interp Start</source>
        <translation>Начало интерполяции виртуальной машины</translation>
    </message>
    <message>
        <source>Feed Tube Axis Move to Dock Position</source>
        <translation>Ось подачи в положение стоянки</translation>
    </message>
    <message>
        <source>Feed Tube Axis Move to Dock Position Done</source>
        <translation>Ось подачи в положении стоянки</translation>
    </message>
    <message>
        <source>Check Press Tube After Feed Tube Axis Return Dock Position</source>
        <translation>Проверка прижима трубы после возврата оси подачи</translation>
    </message>
    <message>
        <source>Open Auto Load Tube Output</source>
        <translation>Включить выход автозагрузки</translation>
    </message>
    <message>
        <source>After Auto Load Tube Done Output</source>
        <translation>Выход после автозагрузки</translation>
    </message>
    <message>
        <source>Wait Delay</source>
        <translation>Ждать задержку</translation>
    </message>
    <message>
        <source>Move To Fixed Start Y Position Done</source>
        <translation>В фиксированном начальном положении Y</translation>
    </message>
    <message>
        <source>Close Auto Load Tube Output</source>
        <translation>Выключить выход автозагрузки</translation>
    </message>
    <message>
        <source>Close After Auto Load Tube Done Output</source>
        <translation>Выключить выход после автозагрузки</translation>
    </message>
    <message>
        <source>Block Tube Axis Move To Block Position</source>
        <translation>Ось упора в положение упора</translation>
    </message>
    <message>
        <source>Slag Remove Axis Return To Dual Servo Sync Position</source>
        <translation>Ось удаления шлака в положение синхронизации</translation>
    </message>
    <message>
        <source>Slag Remove Axis Return To Dual Servo Sync Position Done</source>
        <translation>Ось удаления шлака в положении синхронизации</translation>
    </message>
    <message>
        <source>Block Tube Axis Move To Block Position Done</source>
        <translation>Ось упора в положении упора</translation>
    </message>
    <message>
        <source>Main Chuck Loose Done</source>
        <translation>Главный патрон разжат</translation>
    </message>
    <message>
        <source>Feed Tube Axis Move To Block Position</source>
        <translation>Ось подачи в положение упора</translation>
    </message>
    <message>
        <source>Feed Tube Axis Move To Block Position Done</source>
        <translation>Ось подачи в положении упора</translation>
    </message>
    <message>
        <source>Feed Tube Axis Stop</source>
        <translation>Стоп оси подачи</translation>
    </message>
    <message>
        <source>Feed Tube Axis Stop Done</source>
        <translation>Ось подачи остановлена</translation>
    </message>
    <message>
        <source>Feed Tube Axis Move Back</source>
        <translation>Отвод оси подачи</translation>
    </message>
    <message>
        <source>Feed Tube Axis Move Back Done</source>
        <translation>Отвод оси подачи завершён</translation>
    </message>
    <message>
        <source>Main Chuck Clamp Done</source>
        <translation>Главный патрон зажат</translation>
    </message>
    <message>
        <source>Block Tube Axis Move Back</source>
        <translation>Отвод оси упора</translation>
    </message>
    <message>
        <source>Block Tube Axis Move Back Done</source>
        <translation>Отвод оси упора завершён</translation>
    </message>
    <message>
        <source>Y1/Y2 double driver enabled</source>
        <translation>Двойной привод Y1/Y2 включён</translation>
    </message>
    <message>
        <source>Open Clear Dust</source>
        <translation>Включить очистку от пыли</translation>
    </message>
    <message>
        <source>Close Clear Dust</source>
        <translation>Выключить очистку от пыли</translation>
    </message>
    <message>
        <source>Slag Remove Axis Return To Dock Position</source>
        <translation>Ось удаления шлака в положение стоянки</translation>
    </message>
    <message>
        <source>Slag Remove Axis Return To Dock Position Done</source>
        <translation>Ось удаления шлака в положении стоянки</translation>
    </message>
    <message>
        <source>%1 refused: the machine is busy (state %2)</source>
        <translation>%1 отклонено: станок занят (состояние %2)</translation>
    </message>
    <message>
        <source>Return to the mark point</source>
        <translation>Возврат в точку метки</translation>
    </message>
    <message>
        <source>Return to the dock point</source>
        <translation>Возврат в точку стоянки</translation>
    </message>
    <message>
        <source>Return to the rotation centre</source>
        <translation>Возврат в центр вращения</translation>
    </message>
    <message>
        <source>Return to the mechanical centre</source>
        <translation>Возврат в механический центр</translation>
    </message>
    <message>
        <source>%1 %2 is outside the axis travel %3 to %4</source>
        <translation>%1 %2 вне хода оси %3–%4</translation>
    </message>
    <message>
        <source>a value is not a finite number</source>
        <translation>значение не является конечным числом</translation>
    </message>
    <message>
        <source>laser power %1 is outside 0 to %2</source>
        <translation>мощность лазера %1 вне диапазона 0–%2</translation>
    </message>
    <message>
        <source>cross width %1 is not above 0</source>
        <translation>ширина креста %1 не больше 0</translation>
    </message>
    <message>
        <source>mark speed %1 is not above 0</source>
        <translation>скорость маркировки %1 не больше 0</translation>
    </message>
    <message>
        <source>Mark Cross</source>
        <translation>Крест метки</translation>
    </message>
    <message>
        <source>%1 refused: %2</source>
        <translation>%1 отклонено: %2</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Граница</translation>
    </message>
    <message>
        <source>Wait ZF Follow Done</source>
        <translation>Ждать окончания слежения ZF</translation>
    </message>
    <message>
        <source>Y Axis Start Seek Head</source>
        <translation>Ось Y начинает поиск торца</translation>
    </message>
    <message>
        <source>Y Axis Seek Head Done</source>
        <translation>Ось Y нашла торец</translation>
    </message>
    <message>
        <source>ZF Move Up</source>
        <translation>ZF вверх</translation>
    </message>
    <message>
        <source>Wait ZF Move Up Done</source>
        <translation>Ждать подъёма ZF</translation>
    </message>
    <message>
        <source>Y Axis Move To Head Offset Position</source>
        <translation>Ось Y в положение смещения торца</translation>
    </message>
    <message>
        <source>Y Axis Move Done</source>
        <translation>Перемещение оси Y завершено</translation>
    </message>
    <message>
        <source>After Seek Tube Head Done, Open DO</source>
        <translation>После поиска торца трубы включить DO</translation>
    </message>
    <message>
        <source>Seek Tube Head Done</source>
        <translation>Торец трубы найден</translation>
    </message>
    <message>
        <source>Seek Index %1: the axis stopped without finding the tube&apos;s edge, seek failed</source>
        <translation>Поиск %1: ось остановилась, не найдя кромку трубы; поиск не удался</translation>
    </message>
    <message>
        <source>Adv Seek Index %1: Seek Center Max X Pos %2, Z Pos %3</source>
        <translation>Расширенный поиск %1: центр, макс. X %2, Z %3</translation>
    </message>
    <message>
        <source>Adv Seek Index %1: Seek Center Min X Pos %2, Z Pos %3</source>
        <translation>Расширенный поиск %1: центр, мин. X %2, Z %3</translation>
    </message>
    <message>
        <source>Seek Index %1: Seek Center Max X Pos %2, Z Pos %3</source>
        <translation>Поиск %1: центр, макс. X %2, Z %3</translation>
    </message>
    <message>
        <source>Seek Index %1: Seek Center Min X Pos %2, Z Pos %3</source>
        <translation>Поиск %1: центр, мин. X %2, Z %3</translation>
    </message>
    <message>
        <source>Seek Center Start Pos %1</source>
        <translation>Начальное положение поиска центра %1</translation>
    </message>
    <message>
        <source>actSeekCenterMove2StartPos %1</source>
        <translation>actSeekCenterMove2StartPos %1</translation>
    </message>
    <message>
        <source>Seek Index %1 Center Pos %2, Tube Width %3</source>
        <translation>Поиск %1: центр %2, ширина трубы %3</translation>
    </message>
    <message>
        <source>Move To First Side Center Pos %1</source>
        <translation>Переход в центр первой грани %1</translation>
    </message>
    <message>
        <source>Seek length is larger than max tube head seek length, seek failed</source>
        <translation>Длина поиска больше максимальной для торца трубы; поиск не удался</translation>
    </message>
    <message>
        <source>Seek Head Y Pos %1</source>
        <translation>Положение Y торца %1</translation>
    </message>
    <message>
        <source>actAdjustFlatInit %1</source>
        <translation>actAdjustFlatInit %1</translation>
    </message>
    <message>
        <source>actAdjustFlatXJog %1</source>
        <translation>actAdjustFlatXJog %1</translation>
    </message>
    <message>
        <source>Rec Step %1: X Pos %2, Z Pos %3</source>
        <translation>Записанный шаг %1: X %2, Z %3</translation>
    </message>
    <message>
        <source>X Move Failed, Seek End</source>
        <translation>Перемещение X не удалось, поиск завершён</translation>
    </message>
    <message>
        <source>Rotate Angle is %1</source>
        <translation>Угол поворота %1</translation>
    </message>
    <message>
        <source>Seek tube head</source>
        <translation>поиск торца трубы</translation>
    </message>
    <message>
        <source>After Seek Tube Head, Open DO</source>
        <translation>После поиска торца включить DO</translation>
    </message>
    <message>
        <source>Basic load tube</source>
        <translation>базовая загрузка трубы</translation>
    </message>
    <message>
        <source>Y Axis Move To Load Tube Basic Position %1</source>
        <translation>Ось Y в базовое положение загрузки %1</translation>
    </message>
    <message>
        <source>Wait Y Axis Move Done</source>
        <translation>Ждать окончания перемещения оси Y</translation>
    </message>
    <message>
        <source>After Basic Load Tube Done, Open DO</source>
        <translation>После базовой загрузки включить DO</translation>
    </message>
    <message>
        <source>Seek weld seam</source>
        <translation>поиск сварного шва</translation>
    </message>
    <message>
        <source>The weld seam seek values do not fit the card&apos;s pulse range; the seek was not started.</source>
        <translation>Значения поиска шва вне диапазона импульсов платы; поиск не начат.</translation>
    </message>
    <message>
        <source>Start Seek Weld Seam</source>
        <translation>Начать поиск сварного шва</translation>
    </message>
    <message>
        <source>The height change %1 mm of the arc-marking stretch of contour %2 does not fit the follower&apos;s curve data; the run is paused.</source>
        <translation>Изменение высоты на %1 мм на участке дуговой маркировки контура %2 не помещается в данные кривой следящей системы; работа приостановлена.</translation>
    </message>
    <message>
        <source>The follower refused the curve data of the arc-marking stretch of contour %1 %2 times (result %3); the run is paused.</source>
        <translation>Следящая система %2 раз отклонила данные кривой участка дуговой маркировки контура %1 (результат %3); работа приостановлена.</translation>
    </message>
    <message>
        <source>The follower&apos;s reply to a curve data batch of the arc-marking stretch of contour %1 was lost (result %2) and whether it took the batch cannot be told; the run is paused.</source>
        <translation>Ответ следящей системы на пакет данных кривой участка дуговой маркировки контура %1 потерян (результат %2), и нельзя определить, приняла ли она этот пакет; работа приостановлена.</translation>
    </message>
    <message>
        <source>The run is ended in the program, but the motion card never took the stop: the machine&apos;s motion is not known. Use the emergency stop. Connecting the devices again stops and clears the card&apos;s FIFO first.</source>
        <translation>Работа завершена в программе, но плата управления движением так и не приняла останов: движение станка неизвестно. Используйте аварийный останов. При повторном подключении устройств FIFO платы сначала останавливается и очищается.</translation>
    </message>
    <message>
        <source>The motion card was reached again after it was lost, but it did not keep its place (%1): the machine&apos;s position is not known. Home the axes before the run goes on.</source>
        <translation>Связь с платой управления движением восстановлена после потери, но плата не сохранила своё положение (%1): положение станка неизвестно. Выполните выход осей в ноль, прежде чем работа продолжится.</translation>
    </message>
    <message>
        <source>The motion card refused the pause (result %1): the machine&apos;s motion is not known. Use the emergency stop. The pause goes to the card again until it takes it. Stop replaces it with a stop, which also waits until the card takes it; a second Stop ends the run in the program.</source>
        <translation>Плата управления движением отклонила паузу (результат %1): движение станка неизвестно. Используйте аварийный останов. Пауза передаётся плате снова, пока она её не примет. «Стоп» заменяет её остановом, который тоже ждёт, пока плата его не примет; повторное нажатие «Стоп» завершает работу в программе.</translation>
    </message>
    <message>
        <source>The motion card is lost or does not answer and has not taken the pause: the machine&apos;s motion is not known. Use the emergency stop. The pause goes to the card as soon as it answers again. Stop replaces it with a stop, which also waits until the card takes it; a second Stop ends the run in the program.</source>
        <translation>Плата управления движением потеряна или не отвечает и не приняла паузу: движение станка неизвестно. Используйте аварийный останов. Пауза будет передана плате, как только она снова ответит. «Стоп» заменяет её остановом, который тоже ждёт, пока плата его не примет; повторное нажатие «Стоп» завершает работу в программе.</translation>
    </message>
    <message>
        <source>The motion card refused the stop (result %1): the machine&apos;s motion is not known. Use the emergency stop. The stop goes to the card again until it takes it; Stop ends the run in the program.</source>
        <translation>Плата управления движением отклонила останов (результат %1): движение станка неизвестно. Используйте аварийный останов. Останов передаётся плате снова, пока она его не примет; «Стоп» завершает работу в программе.</translation>
    </message>
    <message>
        <source>The motion card is lost or does not answer and has not taken the stop: the machine&apos;s motion is not known. Use the emergency stop. The stop goes to the card as soon as it answers again; Stop ends the run in the program.</source>
        <translation>Плата управления движением потеряна или не отвечает и не приняла останов: движение станка неизвестно. Используйте аварийный останов. Останов будет передан плате, как только она снова ответит; «Стоп» завершает работу в программе.</translation>
    </message>
</context>
<context>
    <name>CWarningFrame</name>
    <message>
        <source>All warnings are clear</source>
        <translation>Все аварии сброшены</translation>
    </message>
    <message>
        <source>E%1    %2</source>
        <translation>E%1    %2</translation>
    </message>
    <message>
        <source>E%1-%2</source>
        <translation>E%1-%2</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Clear Warning</source>
        <translation>Сбросить аварию</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Переподключить</translation>
    </message>
    <message>
        <source>Axis X servo alarm</source>
        <translation>Авария сервопривода оси X</translation>
    </message>
    <message>
        <source>Axis Y servo alarm</source>
        <translation>Авария сервопривода оси Y</translation>
    </message>
    <message>
        <source>Axis B2 servo alarm</source>
        <translation>Авария сервопривода оси B2</translation>
    </message>
    <message>
        <source>Axis B1 servo alarm</source>
        <translation>Авария сервопривода оси B1</translation>
    </message>
    <message>
        <source>Axis X encoder alarm</source>
        <translation>Авария энкодера оси X</translation>
    </message>
    <message>
        <source>Axis Y encoder alarm</source>
        <translation>Авария энкодера оси Y</translation>
    </message>
    <message>
        <source>Axis B2 encoder alarm</source>
        <translation>Авария энкодера оси B2</translation>
    </message>
    <message>
        <source>Axis B1 encoder alarm</source>
        <translation>Авария энкодера оси B1</translation>
    </message>
    <message>
        <source>Axis X double driver alarm</source>
        <translation>Авария двойного привода оси X</translation>
    </message>
    <message>
        <source>Axis Y double driver alarm</source>
        <translation>Авария двойного привода оси Y</translation>
    </message>
    <message>
        <source>Axis B2 double driver alarm</source>
        <translation>Авария двойного привода оси B2</translation>
    </message>
    <message>
        <source>Axis B1 double driver alarm</source>
        <translation>Авария двойного привода оси B1</translation>
    </message>
    <message>
        <source>Network fifo alarm in process</source>
        <translation>Авария сетевого Fifo во время обработки</translation>
    </message>
    <message>
        <source>FPGA program is not registered</source>
        <translation>Программа FPGA не зарегистрирована</translation>
    </message>
    <message>
        <source>FPGA program is not loaded</source>
        <translation>Программа FPGA не загружена</translation>
    </message>
    <message>
        <source>Emergency stop is alarm</source>
        <translation>Авария: аварийный останов</translation>
    </message>
    <message>
        <source>Axis X hardware positive limit alarm</source>
        <translation>Авария положительного концевика оси X</translation>
    </message>
    <message>
        <source>Axis Y hardware positive limit alarm</source>
        <translation>Авария положительного концевика оси Y</translation>
    </message>
    <message>
        <source>Axis B2 hardware positive limit alarm</source>
        <translation>Авария положительного концевика оси B2</translation>
    </message>
    <message>
        <source>Axis B1 hardware positive limit alarm</source>
        <translation>Авария положительного концевика оси B1</translation>
    </message>
    <message>
        <source>Axis X hardware negative limit alarm</source>
        <translation>Авария отрицательного концевика оси X</translation>
    </message>
    <message>
        <source>Axis Y hardware negative limit alarm</source>
        <translation>Авария отрицательного концевика оси Y</translation>
    </message>
    <message>
        <source>Axis B2 hardware negative limit alarm</source>
        <translation>Авария отрицательного концевика оси B2</translation>
    </message>
    <message>
        <source>Axis B1 hardware negative limit alarm</source>
        <translation>Авария отрицательного концевика оси B1</translation>
    </message>
    <message>
        <source>Axis X software positive limit alarm</source>
        <translation>Авария положительного программного предела оси X</translation>
    </message>
    <message>
        <source>Axis Y software positive limit alarm</source>
        <translation>Авария положительного программного предела оси Y</translation>
    </message>
    <message>
        <source>Axis B2 software positive limit alarm</source>
        <translation>Авария положительного программного предела оси B2</translation>
    </message>
    <message>
        <source>Axis B1 software positive limit alarm</source>
        <translation>Авария положительного программного предела оси B1</translation>
    </message>
    <message>
        <source>Axis X software negative limit alarm</source>
        <translation>Авария отрицательного программного предела оси X</translation>
    </message>
    <message>
        <source>Axis Y software negative limit alarm</source>
        <translation>Авария отрицательного программного предела оси Y</translation>
    </message>
    <message>
        <source>Axis B2 software negative limit alarm</source>
        <translation>Авария отрицательного программного предела оси B2</translation>
    </message>
    <message>
        <source>Axis B1 software negative limit alarm</source>
        <translation>Авария отрицательного программного предела оси B1</translation>
    </message>
    <message>
        <source>HVT Hardware up limit alarm</source>
        <translation>Авария верхнего концевика следящей системы</translation>
    </message>
    <message>
        <source>HVT Hardware down limit alarm</source>
        <translation>Авария нижнего концевика следящей системы</translation>
    </message>
    <message>
        <source>HVT Software up limit alarm</source>
        <translation>Авария верхнего программного предела следящей системы</translation>
    </message>
    <message>
        <source>HVT Software down limit alarm</source>
        <translation>Авария нижнего программного предела следящей системы</translation>
    </message>
    <message>
        <source>HVT servo alarm</source>
        <translation>Авария сервопривода следящей системы</translation>
    </message>
    <message>
        <source>HVT touch sheet alarm</source>
        <translation>Авария касания листа следящей системой</translation>
    </message>
    <message>
        <source>HVT encoder alarm</source>
        <translation>Авария энкодера следящей системы</translation>
    </message>
    <message>
        <source>HVT signal line alarm</source>
        <translation>Авария сигнальной линии следящей системы</translation>
    </message>
    <message>
        <source>HVT follow error alarm</source>
        <translation>Авария ошибки слежения следящей системы</translation>
    </message>
    <message>
        <source>HVT signal change is too small</source>
        <translation>Изменение сигнала следящей системы слишком мало</translation>
    </message>
    <message>
        <source>HVT signal abnormal alarm</source>
        <translation>Авария: сигнал следящей системы не в норме</translation>
    </message>
    <message>
        <source>HVT FPGA program is not loaded</source>
        <translation>Программа FPGA следящей системы не загружена</translation>
    </message>
    <message>
        <source>HVT coordinate is error</source>
        <translation>Ошибка координаты следящей системы</translation>
    </message>
    <message>
        <source>HVT signal strength is zero</source>
        <translation>Сила сигнала следящей системы равна нулю</translation>
    </message>
    <message>
        <source>HVT calibration signal abnormal</source>
        <translation>Сигнал калибровки следящей системы не в норме</translation>
    </message>
    <message>
        <source>HVT is not go origin</source>
        <translation>Следящая система не выведена в ноль</translation>
    </message>
    <message>
        <source>ECH Hardware positive limit alarm</source>
        <translation>Авария положительного концевика ECH</translation>
    </message>
    <message>
        <source>ECH Hardware negative limit alarm</source>
        <translation>Авария отрицательного концевика ECH</translation>
    </message>
    <message>
        <source>ECH Software positive limit alarm</source>
        <translation>Авария положительного программного предела ECH</translation>
    </message>
    <message>
        <source>ECH Software negative limit alarm</source>
        <translation>Авария отрицательного программного предела ECH</translation>
    </message>
    <message>
        <source>ECH servo alarm</source>
        <translation>Авария сервопривода ECH</translation>
    </message>
    <message>
        <source>Extend Card Emergency stop is alarm</source>
        <translation>Авария: аварийный останов платы расширения</translation>
    </message>
    <message>
        <source>Extend Card Axis 1 hardware positive limit alarm</source>
        <translation>Авария положительного концевика оси 1 платы расширения</translation>
    </message>
    <message>
        <source>Extend Card Axis 1 hardware negative limit alarm</source>
        <translation>Авария отрицательного концевика оси 1 платы расширения</translation>
    </message>
    <message>
        <source>Extend Card Axis 1 software positive limit alarm</source>
        <translation>Авария положительного программного предела оси 1 платы расширения</translation>
    </message>
    <message>
        <source>Extend Card Axis 1 software negative limit alarm</source>
        <translation>Авария отрицательного программного предела оси 1 платы расширения</translation>
    </message>
    <message>
        <source>Extend Card Axis 1 servo alarm</source>
        <translation>Авария сервопривода оси 1 платы расширения</translation>
    </message>
    <message>
        <source>Extend Card Axis 2 hardware positive limit alarm</source>
        <translation>Авария положительного концевика оси 2 платы расширения</translation>
    </message>
    <message>
        <source>Extend Card Axis 2 hardware negative limit alarm</source>
        <translation>Авария отрицательного концевика оси 2 платы расширения</translation>
    </message>
    <message>
        <source>Extend Card Axis 2 software positive limit alarm</source>
        <translation>Авария положительного программного предела оси 2 платы расширения</translation>
    </message>
    <message>
        <source>Extend Card Axis 2 software negative limit alarm</source>
        <translation>Авария отрицательного программного предела оси 2 платы расширения</translation>
    </message>
    <message>
        <source>Extend Card Axis 2 servo alarm</source>
        <translation>Авария сервопривода оси 2 платы расширения</translation>
    </message>
    <message>
        <source>Extend Card Axis 3 hardware positive limit alarm</source>
        <translation>Авария положительного концевика оси 3 платы расширения</translation>
    </message>
    <message>
        <source>Extend Card Axis 3 hardware negative limit alarm</source>
        <translation>Авария отрицательного концевика оси 3 платы расширения</translation>
    </message>
    <message>
        <source>Extend Card Axis 3 software positive limit alarm</source>
        <translation>Авария положительного программного предела оси 3 платы расширения</translation>
    </message>
    <message>
        <source>Extend Card Axis 3 software negative limit alarm</source>
        <translation>Авария отрицательного программного предела оси 3 платы расширения</translation>
    </message>
    <message>
        <source>Extend Card Axis 3 servo alarm</source>
        <translation>Авария сервопривода оси 3 платы расширения</translation>
    </message>
    <message>
        <source>Extend Card Axis 4 hardware positive limit alarm</source>
        <translation>Авария положительного концевика оси 4 платы расширения</translation>
    </message>
    <message>
        <source>Extend Card Axis 4 hardware negative limit alarm</source>
        <translation>Авария отрицательного концевика оси 4 платы расширения</translation>
    </message>
    <message>
        <source>Extend Card Axis 4 software positive limit alarm</source>
        <translation>Авария положительного программного предела оси 4 платы расширения</translation>
    </message>
    <message>
        <source>Extend Card Axis 4 software negative limit alarm</source>
        <translation>Авария отрицательного программного предела оси 4 платы расширения</translation>
    </message>
    <message>
        <source>Extend Card Axis 4 servo alarm</source>
        <translation>Авария сервопривода оси 4 платы расширения</translation>
    </message>
    <message>
        <source>Motion card is not connected, please check the device</source>
        <translation>Плата управления движением не подключена, проверьте устройство</translation>
    </message>
    <message>
        <source>HVT is not connected, please check the device</source>
        <translation>Следящая система не подключена, проверьте устройство</translation>
    </message>
    <message>
        <source>HVT Go Orgin</source>
        <translation>Следящая система в ноль</translation>
    </message>
    <message>
        <source>ECH is not connected, please check the device</source>
        <translation>ECH не подключён, проверьте устройство</translation>
    </message>
    <message>
        <source>Laser is not connected, please check the device</source>
        <translation>Лазер не подключён, проверьте устройство</translation>
    </message>
    <message>
        <source>Extend Card is not connected, please check the device</source>
        <translation>Плата расширения не подключена, проверьте устройство</translation>
    </message>
</context>
<context>
    <name>CWeldJointCmd</name>
    <message>
        <source>Weld Joint</source>
        <translation>Сварное соединение</translation>
    </message>
</context>
<context>
    <name>CXDirTranslateCmd</name>
    <message>
        <source>Contour X-Axis Translate</source>
        <translation>Сдвиг контура по X</translation>
    </message>
</context>
<context>
    <name>CXYPlnCutCmd</name>
    <message>
        <source>Intersect Pipe</source>
        <translation>Пересечение труб</translation>
    </message>
</context>
<context>
    <name>CYDirTranslateCmd</name>
    <message>
        <source>Contour Y-Axis Translate</source>
        <translation>Сдвиг контура по Y</translation>
    </message>
</context>
<context>
    <name>CZFStatusDlg</name>
    <message>
        <source>PARAMETER</source>
        <translation>ПАРАМЕТРЫ</translation>
    </message>
    <message>
        <source>DEBUG</source>
        <translation>ОТЛАДКА</translation>
    </message>
    <message>
        <source>MONITOR</source>
        <translation>МОНИТОР</translation>
    </message>
    <message>
        <source>HVT Calibration</source>
        <translation>Калибровка следящей системы</translation>
    </message>
    <message>
        <source>Servo Calibration</source>
        <translation>Калибровка сервопривода</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Сброс к заводским настройкам</translation>
    </message>
    <message>
        <source>Write Prop</source>
        <translation>Записать свойства</translation>
    </message>
    <message>
        <source>Update Prop</source>
        <translation>Обновить свойства</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Z-,Move up,coordinate position decreases</source>
        <translation>Z-: вверх, координата уменьшается</translation>
    </message>
    <message>
        <source>Z+,Move down,coordinate position increase</source>
        <translation>Z+: вниз, координата увеличивается</translation>
    </message>
    <message>
        <source>HVT properties were not written: the height follower is not connected</source>
        <translation>Свойства не записаны: следящая система не подключена</translation>
    </message>
    <message>
        <source>HVT property write OK</source>
        <translation>Свойства следящей системы записаны</translation>
    </message>
    <message>
        <source>ZF ADD</source>
        <translation>АДР. ZF</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>ИМЯ</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>ЗНАЧЕНИЕ</translation>
    </message>
</context>
<context>
    <name>CalibCenterDlg</name>
    <message>
        <source>Calib Center Settings</source>
        <translation>Настройки калибровки центра</translation>
    </message>
    <message>
        <source>X Pos</source>
        <translation>Положение X</translation>
    </message>
    <message>
        <source>Y Pos</source>
        <translation>Положение Y</translation>
    </message>
    <message>
        <source>Z Pos</source>
        <translation>Положение Z</translation>
    </message>
    <message>
        <source>B Pos</source>
        <translation>Положение B</translation>
    </message>
    <message>
        <source>Get X/Z Pos</source>
        <translation>Взять X/Z</translation>
    </message>
    <message>
        <source>Get Y/B Pos</source>
        <translation>Взять Y/B</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ChuckHolderDlg</name>
    <message>
        <source>Chuck</source>
        <translation>Патрон</translation>
    </message>
    <message>
        <source>Holder</source>
        <translation>Опора</translation>
    </message>
    <message>
        <source>B Enable</source>
        <translation>Включить B</translation>
    </message>
    <message>
        <source>B Origin</source>
        <translation>B в ноль</translation>
    </message>
    <message>
        <source>V Origin</source>
        <translation>V в ноль</translation>
    </message>
    <message>
        <source>V -</source>
        <translation>V -</translation>
    </message>
    <message>
        <source>V +</source>
        <translation>V +</translation>
    </message>
    <message>
        <source>B/V Sync</source>
        <translation>Синхронизация B/V</translation>
    </message>
    <message>
        <source>B Axis dual servo is not synchronized, continue exit?</source>
        <translation>Сервоприводы оси B не синхронизированы. Всё равно выйти?</translation>
    </message>
    <message>
        <source>Y Axis dual servo has been synchronized, continue exit?</source>
        <translation>Сервоприводы оси Y синхронизированы. Выйти?</translation>
    </message>
    <message>
        <source>Main Chuck Clamp</source>
        <translation>Зажим главного патрона</translation>
    </message>
    <message>
        <source>Main Chuck Loose</source>
        <translation>Разжим главного патрона</translation>
    </message>
    <message>
        <source>Mid Chuck Clamp</source>
        <translation>Зажать средний патрон</translation>
    </message>
    <message>
        <source>Mid Chuck Loose</source>
        <translation>Разжать средний патрон</translation>
    </message>
    <message>
        <source>Tail Chuck Clamp</source>
        <translation>Зажим заднего патрона</translation>
    </message>
    <message>
        <source>Tail Chuck Loose</source>
        <translation>Разжим заднего патрона</translation>
    </message>
    <message>
        <source>Flip Clutch Clamp</source>
        <translation>Зажать захват переворота</translation>
    </message>
    <message>
        <source>Flip Clutch Loose</source>
        <translation>Разжать захват переворота</translation>
    </message>
    <message>
        <source>Switch Normal Mode</source>
        <translation>Перейти в обычный режим</translation>
    </message>
    <message>
        <source>Switch Tail Mode</source>
        <translation>Перейти в режим хвоста</translation>
    </message>
    <message>
        <source>Aux Clutch Clamp</source>
        <translation>Зажать вспомогательный захват</translation>
    </message>
    <message>
        <source>Aux Clutch Loose</source>
        <translation>Разжать вспомогательный захват</translation>
    </message>
    <message>
        <source>B1 Enable</source>
        <translation>Включить B1</translation>
    </message>
    <message>
        <source>B1 Origin</source>
        <translation>B1 в ноль</translation>
    </message>
    <message>
        <source>B2 Origin</source>
        <translation>B2 в ноль</translation>
    </message>
    <message>
        <source>B3 Enable</source>
        <translation>Включить B3</translation>
    </message>
    <message>
        <source>B3 Origin</source>
        <translation>B3 в ноль</translation>
    </message>
    <message>
        <source>B1 -</source>
        <translation>B1 -</translation>
    </message>
    <message>
        <source>B1 +</source>
        <translation>B1 +</translation>
    </message>
    <message>
        <source>B1/B2 Sync</source>
        <translation>Синхронизация B1/B2</translation>
    </message>
    <message>
        <source>B2 -</source>
        <translation>B2 -</translation>
    </message>
    <message>
        <source>B2 +</source>
        <translation>B2 +</translation>
    </message>
    <message>
        <source>B2/B3 Sync</source>
        <translation>Синхронизация B2/B3</translation>
    </message>
    <message>
        <source>B3 -</source>
        <translation>B3 -</translation>
    </message>
    <message>
        <source>B3 +</source>
        <translation>B3 +</translation>
    </message>
    <message>
        <source>Y1 Enable</source>
        <translation>Включить Y1</translation>
    </message>
    <message>
        <source>Y1 Origin</source>
        <translation>Y1 в ноль</translation>
    </message>
    <message>
        <source>Y2 Enable</source>
        <translation>Включить Y2</translation>
    </message>
    <message>
        <source>Y2 Origin</source>
        <translation>Y2 в ноль</translation>
    </message>
    <message>
        <source>Y3 Enable</source>
        <translation>Включить Y3</translation>
    </message>
    <message>
        <source>Y3 Origin</source>
        <translation>Y3 в ноль</translation>
    </message>
    <message>
        <source>Y1 -</source>
        <translation>Y1 -</translation>
    </message>
    <message>
        <source>Y1 +</source>
        <translation>Y1 +</translation>
    </message>
    <message>
        <source>Y1/Y2 Sync</source>
        <translation>Синхронизация Y1/Y2</translation>
    </message>
    <message>
        <source>Y2 -</source>
        <translation>Y2 -</translation>
    </message>
    <message>
        <source>Y2 +</source>
        <translation>Y2 +</translation>
    </message>
    <message>
        <source>Y3 -</source>
        <translation>Y3 -</translation>
    </message>
    <message>
        <source>Y3 +</source>
        <translation>Y3 +</translation>
    </message>
    <message>
        <source>Holder 1 Lift</source>
        <translation>Подъём опоры 1</translation>
    </message>
    <message>
        <source>Holder 2 Lift</source>
        <translation>Подъём опоры 2</translation>
    </message>
    <message>
        <source>Holder 3 Lift</source>
        <translation>Подъём опоры 3</translation>
    </message>
    <message>
        <source>Holder 4 Lift</source>
        <translation>Подъём опоры 4</translation>
    </message>
    <message>
        <source>Offload Holder Lift</source>
        <translation>Подъём опоры разгрузки</translation>
    </message>
    <message>
        <source>All Holder Lift</source>
        <translation>Подъём всех опор</translation>
    </message>
    <message>
        <source>Holder 1 Down</source>
        <translation>Опускание опоры 1</translation>
    </message>
    <message>
        <source>Holder 2 Down</source>
        <translation>Опускание опоры 2</translation>
    </message>
    <message>
        <source>Holder 3 Down</source>
        <translation>Опускание опоры 3</translation>
    </message>
    <message>
        <source>Holder 4 Down</source>
        <translation>Опускание опоры 4</translation>
    </message>
    <message>
        <source>Offload Holder Down</source>
        <translation>Опускание опоры разгрузки</translation>
    </message>
    <message>
        <source>All Holder Down</source>
        <translation>Опускание всех опор</translation>
    </message>
</context>
<context>
    <name>CoatTask</name>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>The drawing %1 can not be read</source>
        <translation>Чертёж %1 нельзя прочитать</translation>
    </message>
    <message>
        <source>The drawing %1 has no contour to wrap</source>
        <translation>В чертеже %1 нет контуров для обёртывания</translation>
    </message>
</context>
<context>
    <name>ContourPreviews</name>
    <message>
        <source>No preview: %1</source>
        <translation>Нет предпросмотра: %1</translation>
    </message>
</context>
<context>
    <name>DumpWatcher</name>
    <message>
        <source>procdump has not begun to watch the program within %1 s: a fatal fault of this run leaves no crash dump; start the program again.</source>
        <translation>procdump не начал следить за программой за %1 с: при фатальном сбое в этом запуске дамп памяти не будет записан; запустите программу заново.</translation>
    </message>
    <message>
        <source>it ended without giving a reason</source>
        <translation>он завершился, не указав причину</translation>
    </message>
    <message>
        <source>procdump cannot watch the program: %1. A fatal fault of this run leaves no crash dump; mend the cause and start the program again.</source>
        <translation>procdump не может следить за программой: %1. При фатальном сбое в этом запуске дамп памяти не будет записан; устраните причину и запустите программу заново.</translation>
    </message>
</context>
<context>
    <name>GraphOperateCommand</name>
    <message>
        <source>Command Start: %1</source>
        <translation>Начало команды: %1</translation>
    </message>
    <message>
        <source>Point: (%1, %2)</source>
        <translation>Точка: (%1, %2)</translation>
    </message>
    <message>
        <source>Command Done: %1</source>
        <translation>Команда выполнена: %1</translation>
    </message>
    <message>
        <source>Undo Command: %1</source>
        <translation>Отмена команды: %1</translation>
    </message>
    <message>
        <source>Redo Command: %1</source>
        <translation>Повтор команды: %1</translation>
    </message>
</context>
<context>
    <name>GuardedCommand</name>
    <message>
        <source>Command Error: %1</source>
        <translation>Ошибка команды: %1</translation>
    </message>
</context>
<context>
    <name>JoystickFnSelectDlg</name>
    <message>
        <source>Please Select Joystick Custom Function</source>
        <translation>Выберите пользовательскую функцию джойстика</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>NCAlgorithm::NCDispatcherEx</name>
    <message>
        <source>Contour is not in zero tail mode range, can not process</source>
        <translation>Контур вне диапазона режима нулевого хвоста, обработка невозможна</translation>
    </message>
</context>
<context>
    <name>NCDispatcherEx</name>
    <message>
        <source>Current process will open zero tail mode, zero tail mode start contour is %1</source>
        <translation>Обработка включит режим нулевого хвоста, начальный контур %1</translation>
    </message>
    <message>
        <source>can not resume!</source>
        <translation>продолжение невозможно!</translation>
    </message>
    <message>
        <source>can not go forward!</source>
        <translation>движение вперёд невозможно!</translation>
    </message>
    <message>
        <source>can not go backward!</source>
        <translation>движение назад невозможно!</translation>
    </message>
    <message>
        <source>Deform X: %1  Z: %2</source>
        <translation>Деформация X: %1  Z: %2</translation>
    </message>
</context>
<context>
    <name>NestFrame</name>
    <message>
        <source>PART</source>
        <translation>ДЕТАЛЬ</translation>
    </message>
    <message>
        <source>RESULT</source>
        <translation>РЕЗУЛЬТАТ</translation>
    </message>
    <message>
        <source>SelectAll</source>
        <translation>Выбрать всё</translation>
    </message>
    <message>
        <source>SelectInverse</source>
        <translation>Обратить выбор</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Do you want to delete the select part?</source>
        <translation>Удалить выбранную деталь?</translation>
    </message>
    <message>
        <source>Do you want to clear the parts?</source>
        <translation>Очистить список деталей?</translation>
    </message>
    <message>
        <source>Result %1</source>
        <translation>Результат %1</translation>
    </message>
</context>
<context>
    <name>NestInfoWidget</name>
    <message>
        <source>Process</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>Nested / Total</source>
        <translation>Размещено / всего</translation>
    </message>
</context>
<context>
    <name>OutputLogic</name>
    <message>
        <source>Open</source>
        <translation>Нормально разомкнутый</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Нормально замкнутый</translation>
    </message>
</context>
<context>
    <name>PWMCurveChart</name>
    <message>
        <source>Double click chart area to Add/Remove points</source>
        <translation>Двойной щелчок по графику добавляет/удаляет точки</translation>
    </message>
</context>
<context>
    <name>PeerAllowList</name>
    <message>
        <source>%1: &quot;%2&quot; is no address; it is not allowed</source>
        <translation>%1: «%2» не является адресом и не разрешён</translation>
    </message>
    <message>
        <source>%1: peer %2 is not allowed; refused</source>
        <translation>%1: узел %2 не разрешён; отклонено</translation>
    </message>
</context>
<context>
    <name>ProcessEntry</name>
    <message>
        <source>Pelmora needs a graphical display and cannot open one (DISPLAY is &quot;%1&quot;): start it on the desktop, or with a display it may use. %2</source>
        <translation>Pelmora нужен графический дисплей, а открыть его не удалось (DISPLAY = «%1»): запустите программу на рабочем столе или с доступным дисплеем. %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Listening port %1 is occupied, now reset the modbus interface to enable status</source>
        <translation>Порт прослушивания %1 занят, состояние включения интерфейса Modbus сброшено</translation>
    </message>
    <message>
        <source>Emergency Stop Warning</source>
        <translation>Авария: аварийный останов</translation>
    </message>
    <message>
        <source>Laser Warning</source>
        <translation>Авария лазера</translation>
    </message>
    <message>
        <source>Cool Water Warning</source>
        <translation>Авария чиллера</translation>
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
        <translation>L-образный профиль</translation>
    </message>
    <message>
        <source>U-shape Tube</source>
        <translation>U-образный профиль</translation>
    </message>
    <message>
        <source>H-shape Tube</source>
        <translation>H-образный профиль</translation>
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
    <message>
        <source>IP Set</source>
        <translation>Настройка IP</translation>
    </message>
    <message>
        <source>Network cards of this computer</source>
        <translation>Сетевые карты этого компьютера</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>Версия ПО</translation>
    </message>
    <message>
        <source>Warning State</source>
        <translation>Состояние аварий</translation>
    </message>
    <message>
        <source>Run State</source>
        <translation>Состояние работы</translation>
    </message>
    <message>
        <source>Run Command</source>
        <translation>Команда работы</translation>
    </message>
    <message>
        <source>Signal Strength</source>
        <translation>Уровень сигнала</translation>
    </message>
    <message>
        <source>Axis Position</source>
        <translation>Положение оси</translation>
    </message>
    <message>
        <source>Signal Height</source>
        <translation>Высота по сигналу</translation>
    </message>
    <message>
        <source>Encoder Position</source>
        <translation>Положение энкодера</translation>
    </message>
    <message>
        <source>Real Time Signal Strength</source>
        <translation>Текущий уровень сигнала</translation>
    </message>
    <message>
        <source>Signal Compensation Value</source>
        <translation>Значение компенсации сигнала</translation>
    </message>
    <message>
        <source>Enable Encoder</source>
        <translation>Включить энкодер</translation>
    </message>
    <message>
        <source>Servo Type</source>
        <translation>Тип сервопривода</translation>
    </message>
    <message>
        <source>Servo Direction</source>
        <translation>Направление сервопривода</translation>
    </message>
    <message>
        <source>Encoder Direction</source>
        <translation>Направление энкодера</translation>
    </message>
    <message>
        <source>Clamp Direction</source>
        <translation>Направление зажима</translation>
    </message>
    <message>
        <source>Limit Type</source>
        <translation>Тип концевика</translation>
    </message>
    <message>
        <source>Screw Thread</source>
        <translation>Шаг винта</translation>
    </message>
    <message>
        <source>Pulse Per Cycle</source>
        <translation>Импульсов на оборот</translation>
    </message>
    <message>
        <source>Encoder Pulse Per Cycle</source>
        <translation>Импульсов энкодера на оборот</translation>
    </message>
    <message>
        <source>Speed Gain</source>
        <translation>Коэффициент скорости</translation>
    </message>
    <message>
        <source>Axis Empty Move Speed</source>
        <translation>Скорость холостого хода оси</translation>
    </message>
    <message>
        <source>Axis Acceleration</source>
        <translation>Ускорение оси</translation>
    </message>
    <message>
        <source>Axis Acc Time</source>
        <translation>Время разгона оси</translation>
    </message>
    <message>
        <source>Follow Tolerance</source>
        <translation>Допуск слежения</translation>
    </message>
    <message>
        <source>Drill Tolerance</source>
        <translation>Допуск пробивки</translation>
    </message>
    <message>
        <source>Follow Sensitivity</source>
        <translation>Чувствительность слежения</translation>
    </message>
    <message>
        <source>Auto Go Origin When Power Up</source>
        <translation>Выход в ноль при включении</translation>
    </message>
    <message>
        <source>Go Origin Delay When Power Up</source>
        <translation>Задержка выхода в ноль при включении</translation>
    </message>
    <message>
        <source>Go Origin Fast Speed</source>
        <translation>Быстрая скорость выхода в ноль</translation>
    </message>
    <message>
        <source>Go Origin Offset</source>
        <translation>Смещение нуля</translation>
    </message>
    <message>
        <source>Enable Soft Limit</source>
        <translation>Включить программный предел</translation>
    </message>
    <message>
        <source>First Soft Limit</source>
        <translation>Первый программный предел</translation>
    </message>
    <message>
        <source>Second Soft Limit</source>
        <translation>Второй программный предел</translation>
    </message>
    <message>
        <source>Touch Sheet Alarm Signal</source>
        <translation>Сигнал аварии касания листа</translation>
    </message>
    <message>
        <source>Touch Sheet Alarm Delay</source>
        <translation>Задержка аварии касания листа</translation>
    </message>
    <message>
        <source>Follow Error Alarm Height</source>
        <translation>Высота аварии ошибки слежения</translation>
    </message>
    <message>
        <source>Follow Error Alarm Delay</source>
        <translation>Задержка аварии ошибки слежения</translation>
    </message>
    <message>
        <source>Enable Encoder Alarm</source>
        <translation>Включить аварию энкодера</translation>
    </message>
    <message>
        <source>Alarm Keep Time</source>
        <translation>Время удержания аварии</translation>
    </message>
    <message>
        <source>Connect Timeout</source>
        <translation>Тайм-аут подключения</translation>
    </message>
    <message>
        <source>Signal Filter Factor</source>
        <translation>Коэффициент фильтра сигнала</translation>
    </message>
    <message>
        <source>Calib Height</source>
        <translation>Высота калибровки</translation>
    </message>
    <message>
        <source>Empty Move Touch Sheet Alarm Delay</source>
        <translation>Задержка аварии касания при холостом ходе</translation>
    </message>
    <message>
        <source>Drill Touch Sheet Alarm Delay</source>
        <translation>Задержка аварии касания при пробивке</translation>
    </message>
    <message>
        <source>Signal Compensate</source>
        <translation>Компенсация сигнала</translation>
    </message>
    <message>
        <source>Follow P Val</source>
        <translation>Коэффициент P слежения</translation>
    </message>
    <message>
        <source>Thin Plates Vibration Restrain Factor</source>
        <translation>Коэффициент подавления вибраций тонкого листа</translation>
    </message>
    <message>
        <source>Enabled Corner Follow Compensation</source>
        <translation>Компенсация слежения на углах</translation>
    </message>
    <message>
        <source>Follow Deceleration Time</source>
        <translation>Время торможения слежения</translation>
    </message>
    <message>
        <source>Follow Safe Speed</source>
        <translation>Безопасная скорость слежения</translation>
    </message>
    <message>
        <source>Signal Abnormal Change Limit</source>
        <translation>Предел аномального изменения сигнала</translation>
    </message>
    <message>
        <source>Empty Move Touch Sheet Alarm Saturability</source>
        <translation>Насыщение аварии касания при холостом ходе</translation>
    </message>
    <message>
        <source>Enable Touch Sheet Auto Up</source>
        <translation>Автоподъём при касании листа</translation>
    </message>
    <message>
        <source>Enabled Corner Follow Control</source>
        <translation>Управление слежением на углах</translation>
    </message>
    <message>
        <source>Enabled Corner Signal Compensate</source>
        <translation>Компенсация сигнала на углах</translation>
    </message>
    <message>
        <source>CornerSignal Compensate Factor</source>
        <translation>Коэффициент компенсации сигнала на углах</translation>
    </message>
    <message>
        <source>Enable Brake</source>
        <translation>Включить тормоз</translation>
    </message>
    <message>
        <source>Signal Detection Range</source>
        <translation>Диапазон обнаружения сигнала</translation>
    </message>
    <message>
        <source>Signal Detection Displacement</source>
        <translation>Смещение обнаружения сигнала</translation>
    </message>
    <message>
        <source>Signal Alarm Threshold</source>
        <translation>Порог аварии сигнала</translation>
    </message>
    <message>
        <source>Product Mark</source>
        <translation>Маркировка изделия</translation>
    </message>
    <message>
        <source>Input State</source>
        <translation>Состояние входов</translation>
    </message>
    <message>
        <source>Output State</source>
        <translation>Состояние выходов</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Текущая скорость</translation>
    </message>
    <message>
        <source>Gas Pressure</source>
        <translation>Давление газа</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Target Gas Pressure</source>
        <translation>Заданное давление газа</translation>
    </message>
    <message>
        <source>LED RGB</source>
        <translation>LED RGB</translation>
    </message>
    <message>
        <source>Track Length</source>
        <translation>Длина траектории</translation>
    </message>
    <message>
        <source>Run Mode</source>
        <translation>Режим работы</translation>
    </message>
    <message>
        <source>Sys Warning State</source>
        <translation>Состояние системных аварий</translation>
    </message>
    <message>
        <source>Axis Go Origin State</source>
        <translation>Состояние выхода осей в ноль</translation>
    </message>
    <message>
        <source>AD Value</source>
        <translation>Значение AD</translation>
    </message>
    <message>
        <source>DA Value</source>
        <translation>Значение DA</translation>
    </message>
    <message>
        <source>PWM Frequency</source>
        <translation>Частота ШИМ</translation>
    </message>
    <message>
        <source>PWM Duty Cycle</source>
        <translation>Коэффициент заполнения ШИМ</translation>
    </message>
    <message>
        <source>Fifo Frame Index</source>
        <translation>Номер кадра Fifo</translation>
    </message>
    <message>
        <source>Fifo Space</source>
        <translation>Свободно в Fifo</translation>
    </message>
    <message>
        <source>Process Command Num</source>
        <translation>Число команд обработки</translation>
    </message>
    <message>
        <source>Process State</source>
        <translation>Состояние обработки</translation>
    </message>
    <message>
        <source>Axis Input State</source>
        <translation>Состояние входов осей</translation>
    </message>
    <message>
        <source>Process Fill Info</source>
        <translation>Данные заполнения обработки</translation>
    </message>
    <message>
        <source>Axis1 Position</source>
        <translation>Положение оси 1</translation>
    </message>
    <message>
        <source>Axis2 Position</source>
        <translation>Положение оси 2</translation>
    </message>
    <message>
        <source>Axis3 Position</source>
        <translation>Положение оси 3</translation>
    </message>
    <message>
        <source>Axis4 Position</source>
        <translation>Положение оси 4</translation>
    </message>
    <message>
        <source>Axis1 Speed</source>
        <translation>Скорость оси 1</translation>
    </message>
    <message>
        <source>Axis2 Speed</source>
        <translation>Скорость оси 2</translation>
    </message>
    <message>
        <source>Axis3 Speed</source>
        <translation>Скорость оси 3</translation>
    </message>
    <message>
        <source>Axis4 Speed</source>
        <translation>Скорость оси 4</translation>
    </message>
    <message>
        <source>Axis1 Encode Position</source>
        <translation>Положение энкодера оси 1</translation>
    </message>
    <message>
        <source>Axis2 Encode Position</source>
        <translation>Положение энкодера оси 2</translation>
    </message>
    <message>
        <source>Axis3 Encode Position</source>
        <translation>Положение энкодера оси 3</translation>
    </message>
    <message>
        <source>Axis4 Encode Position</source>
        <translation>Положение энкодера оси 4</translation>
    </message>
    <message>
        <source>Process Position</source>
        <translation>Положение обработки</translation>
    </message>
    <message>
        <source>Process Num</source>
        <translation>Количество обработанных</translation>
    </message>
    <message>
        <source>Axis 1 Config</source>
        <translation>Конфигурация оси 1</translation>
    </message>
    <message>
        <source>Axis 1 Stroke</source>
        <translation>Ход оси 1</translation>
    </message>
    <message>
        <source>Axis 1 Pulse</source>
        <translation>Импульсы оси 1</translation>
    </message>
    <message>
        <source>Axis 1 Fast Speed</source>
        <translation>Быстрая скорость оси 1</translation>
    </message>
    <message>
        <source>Axis 1 Slow Speed</source>
        <translation>Медленная скорость оси 1</translation>
    </message>
    <message>
        <source>Axis 1 Offset</source>
        <translation>Смещение оси 1</translation>
    </message>
    <message>
        <source>Axis 1 Negative</source>
        <translation>Ось 1 минус</translation>
    </message>
    <message>
        <source>Axis 1 Positive</source>
        <translation>Ось 1 плюс</translation>
    </message>
    <message>
        <source>Axis 2 Config</source>
        <translation>Конфигурация оси 2</translation>
    </message>
    <message>
        <source>Axis 2 Stroke</source>
        <translation>Ход оси 2</translation>
    </message>
    <message>
        <source>Axis 2 Pulse</source>
        <translation>Импульсы оси 2</translation>
    </message>
    <message>
        <source>Axis 2 Fast Speed</source>
        <translation>Быстрая скорость оси 2</translation>
    </message>
    <message>
        <source>Axis 2 Slow Speed</source>
        <translation>Медленная скорость оси 2</translation>
    </message>
    <message>
        <source>Axis 2 Offset</source>
        <translation>Смещение оси 2</translation>
    </message>
    <message>
        <source>Axis 2 Negative</source>
        <translation>Ось 2 минус</translation>
    </message>
    <message>
        <source>Axis 2 Positive</source>
        <translation>Ось 2 плюс</translation>
    </message>
    <message>
        <source>Software.Acc Ratio</source>
        <translation>Программа.Коэффициент ускорения</translation>
    </message>
    <message>
        <source>Software.Software Language</source>
        <translation>Программа.Язык программы</translation>
    </message>
    <message>
        <source>Software.Software theme colors</source>
        <translation>Программа.Цветовая тема</translation>
    </message>
    <message>
        <source>Software.Enable Virtual Mode</source>
        <translation>Программа.Включить виртуальный режим</translation>
    </message>
    <message>
        <source>Software.Ask Go Origin When Software Start</source>
        <translation>Программа.Спрашивать о выходе в ноль при запуске</translation>
    </message>
    <message>
        <source>Software.Contour Move Step Length</source>
        <translation>Программа.Шаг перемещения контура</translation>
    </message>
    <message>
        <source>Software.Enable Reconnect All GoOrigin</source>
        <translation>Программа.Выход всех осей в ноль при переподключении</translation>
    </message>
    <message>
        <source>Software.Fifo Warn Threshold Num</source>
        <translation>Программа.Порог аварии Fifo</translation>
    </message>
    <message>
        <source>Software.Enable Message log</source>
        <translation>Программа.Включить журнал сообщений</translation>
    </message>
    <message>
        <source>Software.Enable Modbus Interface</source>
        <translation>Программа.Включить интерфейс Modbus</translation>
    </message>
    <message>
        <source>Software.Modbus Interface Port</source>
        <translation>Программа.Порт интерфейса Modbus</translation>
    </message>
    <message>
        <source>Unit.Speed Unit</source>
        <translation>Единицы.Единица скорости</translation>
    </message>
    <message>
        <source>Unit.Angle Speed Unit</source>
        <translation>Единицы.Единица угловой скорости</translation>
    </message>
    <message>
        <source>Unit.Acceleration Unit</source>
        <translation>Единицы.Единица ускорения</translation>
    </message>
    <message>
        <source>Unit.Angle Pulse Equivalent Unit</source>
        <translation>Единицы.Единица угловой цены импульса</translation>
    </message>
    <message>
        <source>Joystick.Advanced Joystick Command Need Press Fn+ Button</source>
        <translation>Джойстик.Расширенные команды джойстика с кнопкой Fn+</translation>
    </message>
    <message>
        <source>Joystick.Chuck Joystick Command Need Press Fn+ Button</source>
        <translation>Джойстик.Команды патрона с джойстика с кнопкой Fn+</translation>
    </message>
    <message>
        <source>Machine.Machine Type</source>
        <translation>Станок.Тип станка</translation>
    </message>
    <message>
        <source>Software.Enable Advanced Fifo Mode</source>
        <translation>Программа.Включить расширенный режим Fifo</translation>
    </message>
    <message>
        <source>Motion Planner.Interp Cycle</source>
        <translation>Планировщик движения.Цикл интерполяции</translation>
    </message>
    <message>
        <source>Motion Planner.Max Pulse Num Per Cycle</source>
        <translation>Планировщик движения.Максимум импульсов за цикл</translation>
    </message>
    <message>
        <source>Hardware.ZF Connect Type</source>
        <translation>Оборудование.Тип подключения ZF</translation>
    </message>
    <message>
        <source>Hardware.ZF Model</source>
        <translation>Оборудование.Модель ZF</translation>
    </message>
    <message>
        <source>Follow.Curve Interp Merge Count</source>
        <translation>Слежение.Число объединяемых сегментов кривой</translation>
    </message>
    <message>
        <source>Advanced.Motion Card Curve DO Port</source>
        <translation>Расширенные.Порт DO кривой платы движения</translation>
    </message>
    <message>
        <source>Advanced.Follow Done Control DO Port</source>
        <translation>Расширенные.Порт DO окончания слежения</translation>
    </message>
    <message>
        <source>Follow.Curve Forward Time</source>
        <translation>Слежение.Время упреждения кривой</translation>
    </message>
    <message>
        <source>Follow.Curve Follow Delay Time</source>
        <translation>Слежение.Задержка слежения на кривой</translation>
    </message>
    <message>
        <source>Follow.Curve Follow Mode</source>
        <translation>Слежение.Режим слежения на кривой</translation>
    </message>
    <message>
        <source>Follow.Curve Follow Change Time</source>
        <translation>Слежение.Время переключения слежения на кривой</translation>
    </message>
    <message>
        <source>Follow.Edge Follow Signal Time</source>
        <translation>Слежение.Время сигнала слежения у кромки</translation>
    </message>
    <message>
        <source>Follow.Enable PRX Control</source>
        <translation>Слежение.Включить управление PRX</translation>
    </message>
    <message>
        <source>X Axis.Pulse Equivalent</source>
        <translation>Ось X.Цена импульса</translation>
    </message>
    <message>
        <source>X Axis.Max Length</source>
        <translation>Ось X.Максимальный ход</translation>
    </message>
    <message>
        <source>X Axis.Axis Index</source>
        <translation>Ось X.Номер оси</translation>
    </message>
    <message>
        <source>X Axis.Axis Type</source>
        <translation>Ось X.Тип оси</translation>
    </message>
    <message>
        <source>X Axis.Double Driver</source>
        <translation>Ось X.Двойной привод</translation>
    </message>
    <message>
        <source>X Axis.Encoder Reversed</source>
        <translation>Ось X.Энкодер инвертирован</translation>
    </message>
    <message>
        <source>X Axis.Limit Type</source>
        <translation>Ось X.Тип концевика</translation>
    </message>
    <message>
        <source>X Axis.Home Type</source>
        <translation>Ось X.Тип нулевого датчика</translation>
    </message>
    <message>
        <source>X Axis Go Origin.Go Origin Sample Signal</source>
        <translation>Ось X выход в ноль.Сигнал выхода в ноль</translation>
    </message>
    <message>
        <source>X Axis Go Origin.Go Origin Direction</source>
        <translation>Ось X выход в ноль.Направление выхода в ноль</translation>
    </message>
    <message>
        <source>X Axis Go Origin.Go Origin Offset</source>
        <translation>Ось X выход в ноль.Смещение нуля</translation>
    </message>
    <message>
        <source>X Axis Go Origin.Go Origin Use Z Signal</source>
        <translation>Ось X выход в ноль.Сигнал Z при выходе в ноль</translation>
    </message>
    <message>
        <source>X Axis Go Origin.Go Origin Fast Speed</source>
        <translation>Ось X выход в ноль.Быстрая скорость выхода в ноль</translation>
    </message>
    <message>
        <source>X Axis Go Origin.Go Origin Slow Speed</source>
        <translation>Ось X выход в ноль.Медленная скорость выхода в ноль</translation>
    </message>
    <message>
        <source>Y1 Axis.Pulse Equivalent</source>
        <translation>Ось Y1.Цена импульса</translation>
    </message>
    <message>
        <source>Y1 Axis.Max Length</source>
        <translation>Ось Y1.Максимальный ход</translation>
    </message>
    <message>
        <source>Y1 Axis.Axis Index</source>
        <translation>Ось Y1.Номер оси</translation>
    </message>
    <message>
        <source>Y1 Axis.Axis Type</source>
        <translation>Ось Y1.Тип оси</translation>
    </message>
    <message>
        <source>Y1 Axis.Double Driver</source>
        <translation>Ось Y1.Двойной привод</translation>
    </message>
    <message>
        <source>Y1 Axis.Encoder Reversed</source>
        <translation>Ось Y1.Энкодер инвертирован</translation>
    </message>
    <message>
        <source>Y1 Axis.Limit Type</source>
        <translation>Ось Y1.Тип концевика</translation>
    </message>
    <message>
        <source>Y1 Axis.Home Type</source>
        <translation>Ось Y1.Тип нулевого датчика</translation>
    </message>
    <message>
        <source>Y1 Axis Go Origin.Go Origin Sample Signal</source>
        <translation>Ось Y1 выход в ноль.Сигнал выхода в ноль</translation>
    </message>
    <message>
        <source>Y1 Axis Go Origin.Go Origin Direction</source>
        <translation>Ось Y1 выход в ноль.Направление выхода в ноль</translation>
    </message>
    <message>
        <source>Y1 Axis Go Origin.Go Origin Offset</source>
        <translation>Ось Y1 выход в ноль.Смещение нуля</translation>
    </message>
    <message>
        <source>Y1 Axis Go Origin.Go Origin Use Z Signal</source>
        <translation>Ось Y1 выход в ноль.Сигнал Z при выходе в ноль</translation>
    </message>
    <message>
        <source>Y1 Axis Go Origin.Go Origin Fast Speed</source>
        <translation>Ось Y1 выход в ноль.Быстрая скорость выхода в ноль</translation>
    </message>
    <message>
        <source>Y1 Axis Go Origin.Go Origin Slow Speed</source>
        <translation>Ось Y1 выход в ноль.Медленная скорость выхода в ноль</translation>
    </message>
    <message>
        <source>Y1 Axis Switch.Enable Axis Low Bit DO Port</source>
        <translation>Переключатели оси Y1.Порт DO младшего бита включения оси</translation>
    </message>
    <message>
        <source>Y1 Axis Switch.Enable Axis Low Bit DO Logic</source>
        <translation>Переключатели оси Y1.Логика DO младшего бита включения оси</translation>
    </message>
    <message>
        <source>Y1 Axis Switch.Enable Axis High Bit DO Port</source>
        <translation>Переключатели оси Y1.Порт DO старшего бита включения оси</translation>
    </message>
    <message>
        <source>Y1 Axis Switch.Enable Axis High Bit DO Logic</source>
        <translation>Переключатели оси Y1.Логика DO старшего бита включения оси</translation>
    </message>
    <message>
        <source>Y1 Axis Switch.Enable Axis Check DI Port</source>
        <translation>Переключатели оси Y1.Порт DI контроля включения оси</translation>
    </message>
    <message>
        <source>Y2 Axis.Pulse Equivalent</source>
        <translation>Ось Y2.Цена импульса</translation>
    </message>
    <message>
        <source>Y2 Axis.Max Length</source>
        <translation>Ось Y2.Максимальный ход</translation>
    </message>
    <message>
        <source>Y2 Axis.Axis Index</source>
        <translation>Ось Y2.Номер оси</translation>
    </message>
    <message>
        <source>Y2 Axis.Axis Type</source>
        <translation>Ось Y2.Тип оси</translation>
    </message>
    <message>
        <source>Y2 Axis.Double Driver</source>
        <translation>Ось Y2.Двойной привод</translation>
    </message>
    <message>
        <source>Y2 Axis.Encoder Reversed</source>
        <translation>Ось Y2.Энкодер инвертирован</translation>
    </message>
    <message>
        <source>Y2 Axis.Limit Type</source>
        <translation>Ось Y2.Тип концевика</translation>
    </message>
    <message>
        <source>Y2 Axis.Home Type</source>
        <translation>Ось Y2.Тип нулевого датчика</translation>
    </message>
    <message>
        <source>Y2 Axis Go Origin.Go Origin Sample Signal</source>
        <translation>Ось Y2 выход в ноль.Сигнал выхода в ноль</translation>
    </message>
    <message>
        <source>Y2 Axis Go Origin.Go Origin Direction</source>
        <translation>Ось Y2 выход в ноль.Направление выхода в ноль</translation>
    </message>
    <message>
        <source>Y2 Axis Go Origin.Go Origin Offset</source>
        <translation>Ось Y2 выход в ноль.Смещение нуля</translation>
    </message>
    <message>
        <source>Y2 Axis Go Origin.Go Origin Use Z Signal</source>
        <translation>Ось Y2 выход в ноль.Сигнал Z при выходе в ноль</translation>
    </message>
    <message>
        <source>Y2 Axis Go Origin.Go Origin Fast Speed</source>
        <translation>Ось Y2 выход в ноль.Быстрая скорость выхода в ноль</translation>
    </message>
    <message>
        <source>Y2 Axis Go Origin.Go Origin Slow Speed</source>
        <translation>Ось Y2 выход в ноль.Медленная скорость выхода в ноль</translation>
    </message>
    <message>
        <source>Y2 Axis Switch.Enable Axis Low Bit DO Port</source>
        <translation>Переключатели оси Y2.Порт DO младшего бита включения оси</translation>
    </message>
    <message>
        <source>Y2 Axis Switch.Enable Axis Low Bit DO Logic</source>
        <translation>Переключатели оси Y2.Логика DO младшего бита включения оси</translation>
    </message>
    <message>
        <source>Y2 Axis Switch.Enable Axis High Bit DO Port</source>
        <translation>Переключатели оси Y2.Порт DO старшего бита включения оси</translation>
    </message>
    <message>
        <source>Y2 Axis Switch.Enable Axis High Bit DO Logic</source>
        <translation>Переключатели оси Y2.Логика DO старшего бита включения оси</translation>
    </message>
    <message>
        <source>Y2 Axis Switch.Enable Axis Check DI Port</source>
        <translation>Переключатели оси Y2.Порт DI контроля включения оси</translation>
    </message>
    <message>
        <source>Y3 Axis.Pulse Equivalent</source>
        <translation>Ось Y3.Цена импульса</translation>
    </message>
    <message>
        <source>Y3 Axis.Max Length</source>
        <translation>Ось Y3.Максимальный ход</translation>
    </message>
    <message>
        <source>Y3 Axis.Axis Index</source>
        <translation>Ось Y3.Номер оси</translation>
    </message>
    <message>
        <source>Y3 Axis.Axis Type</source>
        <translation>Ось Y3.Тип оси</translation>
    </message>
    <message>
        <source>Y3 Axis.Double Driver</source>
        <translation>Ось Y3.Двойной привод</translation>
    </message>
    <message>
        <source>Y3 Axis.Encoder Reversed</source>
        <translation>Ось Y3.Энкодер инвертирован</translation>
    </message>
    <message>
        <source>Y3 Axis.Limit Type</source>
        <translation>Ось Y3.Тип концевика</translation>
    </message>
    <message>
        <source>Y3 Axis.Home Type</source>
        <translation>Ось Y3.Тип нулевого датчика</translation>
    </message>
    <message>
        <source>Y3 Axis Go Origin.Go Origin Sample Signal</source>
        <translation>Ось Y3 выход в ноль.Сигнал выхода в ноль</translation>
    </message>
    <message>
        <source>Y3 Axis Go Origin.Go Origin Direction</source>
        <translation>Ось Y3 выход в ноль.Направление выхода в ноль</translation>
    </message>
    <message>
        <source>Y3 Axis Go Origin.Go Origin Offset</source>
        <translation>Ось Y3 выход в ноль.Смещение нуля</translation>
    </message>
    <message>
        <source>Y3 Axis Go Origin.Go Origin Use Z Signal</source>
        <translation>Ось Y3 выход в ноль.Сигнал Z при выходе в ноль</translation>
    </message>
    <message>
        <source>Y3 Axis Go Origin.Go Origin Fast Speed</source>
        <translation>Ось Y3 выход в ноль.Быстрая скорость выхода в ноль</translation>
    </message>
    <message>
        <source>Y3 Axis Go Origin.Go Origin Slow Speed</source>
        <translation>Ось Y3 выход в ноль.Медленная скорость выхода в ноль</translation>
    </message>
    <message>
        <source>Y3 Axis Switch.Enable Axis Low Bit DO Port</source>
        <translation>Переключатели оси Y3.Порт DO младшего бита включения оси</translation>
    </message>
    <message>
        <source>Y3 Axis Switch.Enable Axis Low Bit DO Logic</source>
        <translation>Переключатели оси Y3.Логика DO младшего бита включения оси</translation>
    </message>
    <message>
        <source>Y3 Axis Switch.Enable Axis High Bit DO Port</source>
        <translation>Переключатели оси Y3.Порт DO старшего бита включения оси</translation>
    </message>
    <message>
        <source>Y3 Axis Switch.Enable Axis High Bit DO Logic</source>
        <translation>Переключатели оси Y3.Логика DO старшего бита включения оси</translation>
    </message>
    <message>
        <source>Y3 Axis Switch.Enable Axis Check DI Port</source>
        <translation>Переключатели оси Y3.Порт DI контроля включения оси</translation>
    </message>
    <message>
        <source>B1 Axis.Pulse Equivalent</source>
        <translation>Ось B1.Цена импульса</translation>
    </message>
    <message>
        <source>B1 Axis.Axis Index</source>
        <translation>Ось B1.Номер оси</translation>
    </message>
    <message>
        <source>B1 Axis.Axis Type</source>
        <translation>Ось B1.Тип оси</translation>
    </message>
    <message>
        <source>B1 Axis.Double Driver</source>
        <translation>Ось B1.Двойной привод</translation>
    </message>
    <message>
        <source>B1 Axis.Encoder Reversed</source>
        <translation>Ось B1.Энкодер инвертирован</translation>
    </message>
    <message>
        <source>B1 Axis.Limit Type</source>
        <translation>Ось B1.Тип концевика</translation>
    </message>
    <message>
        <source>B1 Axis.Home Type</source>
        <translation>Ось B1.Тип нулевого датчика</translation>
    </message>
    <message>
        <source>B1 Axis Go Origin.Go Origin Sample Signal</source>
        <translation>Ось B1 выход в ноль.Сигнал выхода в ноль</translation>
    </message>
    <message>
        <source>B1 Axis Go Origin.Go Origin Direction</source>
        <translation>Ось B1 выход в ноль.Направление выхода в ноль</translation>
    </message>
    <message>
        <source>B1 Axis Go Origin.Go Origin Offset</source>
        <translation>Ось B1 выход в ноль.Смещение нуля</translation>
    </message>
    <message>
        <source>B1 Axis Go Origin.Go Origin Use Z Signal</source>
        <translation>Ось B1 выход в ноль.Сигнал Z при выходе в ноль</translation>
    </message>
    <message>
        <source>B1 Axis Go Origin.Go Origin Fast Speed</source>
        <translation>Ось B1 выход в ноль.Быстрая скорость выхода в ноль</translation>
    </message>
    <message>
        <source>B1 Axis Go Origin.Go Origin Slow Speed</source>
        <translation>Ось B1 выход в ноль.Медленная скорость выхода в ноль</translation>
    </message>
    <message>
        <source>B1 Axis Switch.Enable Axis Low Bit DO Port</source>
        <translation>Переключатели оси B1.Порт DO младшего бита включения оси</translation>
    </message>
    <message>
        <source>B1 Axis Switch.Enable Axis Low Bit DO Logic</source>
        <translation>Переключатели оси B1.Логика DO младшего бита включения оси</translation>
    </message>
    <message>
        <source>B1 Axis Switch.Enable Axis High Bit DO Port</source>
        <translation>Переключатели оси B1.Порт DO старшего бита включения оси</translation>
    </message>
    <message>
        <source>B1 Axis Switch.Enable Axis High Bit DO Logic</source>
        <translation>Переключатели оси B1.Логика DO старшего бита включения оси</translation>
    </message>
    <message>
        <source>B1 Axis Switch.Enable Axis Check DI Port</source>
        <translation>Переключатели оси B1.Порт DI контроля включения оси</translation>
    </message>
    <message>
        <source>B2 Axis.Pulse Equivalent</source>
        <translation>Ось B2.Цена импульса</translation>
    </message>
    <message>
        <source>B2 Axis.Axis Index</source>
        <translation>Ось B2.Номер оси</translation>
    </message>
    <message>
        <source>B2 Axis.Axis Type</source>
        <translation>Ось B2.Тип оси</translation>
    </message>
    <message>
        <source>B2 Axis.Double Driver</source>
        <translation>Ось B2.Двойной привод</translation>
    </message>
    <message>
        <source>B2 Axis.Encoder Reversed</source>
        <translation>Ось B2.Энкодер инвертирован</translation>
    </message>
    <message>
        <source>B2 Axis.Limit Type</source>
        <translation>Ось B2.Тип концевика</translation>
    </message>
    <message>
        <source>B2 Axis.Home Type</source>
        <translation>Ось B2.Тип нулевого датчика</translation>
    </message>
    <message>
        <source>B2 Axis Go Origin.Go Origin Sample Signal</source>
        <translation>Ось B2 выход в ноль.Сигнал выхода в ноль</translation>
    </message>
    <message>
        <source>B2 Axis Go Origin.Go Origin Direction</source>
        <translation>Ось B2 выход в ноль.Направление выхода в ноль</translation>
    </message>
    <message>
        <source>B2 Axis Go Origin.Go Origin Offset</source>
        <translation>Ось B2 выход в ноль.Смещение нуля</translation>
    </message>
    <message>
        <source>B2 Axis Go Origin.Go Origin Use Z Signal</source>
        <translation>Ось B2 выход в ноль.Сигнал Z при выходе в ноль</translation>
    </message>
    <message>
        <source>B2 Axis Go Origin.Go Origin Fast Speed</source>
        <translation>Ось B2 выход в ноль.Быстрая скорость выхода в ноль</translation>
    </message>
    <message>
        <source>B2 Axis Go Origin.Go Origin Slow Speed</source>
        <translation>Ось B2 выход в ноль.Медленная скорость выхода в ноль</translation>
    </message>
    <message>
        <source>B3 Axis.Pulse Equivalent</source>
        <translation>Ось B3.Цена импульса</translation>
    </message>
    <message>
        <source>B3 Axis.Axis Index</source>
        <translation>Ось B3.Номер оси</translation>
    </message>
    <message>
        <source>B3 Axis.Axis Type</source>
        <translation>Ось B3.Тип оси</translation>
    </message>
    <message>
        <source>B3 Axis.Double Driver</source>
        <translation>Ось B3.Двойной привод</translation>
    </message>
    <message>
        <source>B3 Axis.Encoder Reversed</source>
        <translation>Ось B3.Энкодер инвертирован</translation>
    </message>
    <message>
        <source>B3 Axis.Limit Type</source>
        <translation>Ось B3.Тип концевика</translation>
    </message>
    <message>
        <source>B3 Axis.Home Type</source>
        <translation>Ось B3.Тип нулевого датчика</translation>
    </message>
    <message>
        <source>B3 Axis Go Origin.Go Origin Sample Signal</source>
        <translation>Ось B3 выход в ноль.Сигнал выхода в ноль</translation>
    </message>
    <message>
        <source>B3 Axis Go Origin.Go Origin Direction</source>
        <translation>Ось B3 выход в ноль.Направление выхода в ноль</translation>
    </message>
    <message>
        <source>B3 Axis Go Origin.Go Origin Offset</source>
        <translation>Ось B3 выход в ноль.Смещение нуля</translation>
    </message>
    <message>
        <source>B3 Axis Go Origin.Go Origin Use Z Signal</source>
        <translation>Ось B3 выход в ноль.Сигнал Z при выходе в ноль</translation>
    </message>
    <message>
        <source>B3 Axis Go Origin.Go Origin Fast Speed</source>
        <translation>Ось B3 выход в ноль.Быстрая скорость выхода в ноль</translation>
    </message>
    <message>
        <source>B3 Axis Go Origin.Go Origin Slow Speed</source>
        <translation>Ось B3 выход в ноль.Медленная скорость выхода в ноль</translation>
    </message>
    <message>
        <source>B3 Axis Switch.Enable Axis Low Bit DO Port</source>
        <translation>Переключатели оси B3.Порт DO младшего бита включения оси</translation>
    </message>
    <message>
        <source>B3 Axis Switch.Enable Axis Low Bit DO Logic</source>
        <translation>Переключатели оси B3.Логика DO младшего бита включения оси</translation>
    </message>
    <message>
        <source>B3 Axis Switch.Enable Axis High Bit DO Port</source>
        <translation>Переключатели оси B3.Порт DO старшего бита включения оси</translation>
    </message>
    <message>
        <source>B3 Axis Switch.Enable Axis High Bit DO Logic</source>
        <translation>Переключатели оси B3.Логика DO старшего бита включения оси</translation>
    </message>
    <message>
        <source>B3 Axis Switch.Enable Axis Check DI Port</source>
        <translation>Переключатели оси B3.Порт DI контроля включения оси</translation>
    </message>
    <message>
        <source>V Axis.Pulse Equivalent</source>
        <translation>Ось V.Цена импульса</translation>
    </message>
    <message>
        <source>V Axis.Max Length</source>
        <translation>Ось V.Максимальный ход</translation>
    </message>
    <message>
        <source>V Axis.Axis Index</source>
        <translation>Ось V.Номер оси</translation>
    </message>
    <message>
        <source>V Axis.Axis Type</source>
        <translation>Ось V.Тип оси</translation>
    </message>
    <message>
        <source>V Axis.Double Driver</source>
        <translation>Ось V.Двойной привод</translation>
    </message>
    <message>
        <source>V Axis.Encoder Reversed</source>
        <translation>Ось V.Энкодер инвертирован</translation>
    </message>
    <message>
        <source>V Axis.Limit Type</source>
        <translation>Ось V.Тип концевика</translation>
    </message>
    <message>
        <source>V Axis.Home Type</source>
        <translation>Ось V.Тип нулевого датчика</translation>
    </message>
    <message>
        <source>V Axis Go Origin.Go Origin Sample Signal</source>
        <translation>Ось V выход в ноль.Сигнал выхода в ноль</translation>
    </message>
    <message>
        <source>V Axis Go Origin.Go Origin Direction</source>
        <translation>Ось V выход в ноль.Направление выхода в ноль</translation>
    </message>
    <message>
        <source>V Axis Go Origin.Go Origin Offset</source>
        <translation>Ось V выход в ноль.Смещение нуля</translation>
    </message>
    <message>
        <source>V Axis Go Origin.Go Origin Use Z Signal</source>
        <translation>Ось V выход в ноль.Сигнал Z при выходе в ноль</translation>
    </message>
    <message>
        <source>V Axis Go Origin.Go Origin Fast Speed</source>
        <translation>Ось V выход в ноль.Быстрая скорость выхода в ноль</translation>
    </message>
    <message>
        <source>V Axis Go Origin.Go Origin Slow Speed</source>
        <translation>Ось V выход в ноль.Медленная скорость выхода в ноль</translation>
    </message>
    <message>
        <source>Z Axis.Pulse Equivalent</source>
        <translation>Ось Z.Цена импульса</translation>
    </message>
    <message>
        <source>Z Axis.Max Length</source>
        <translation>Ось Z.Максимальный ход</translation>
    </message>
    <message>
        <source>Z Axis.Axis Index</source>
        <translation>Ось Z.Номер оси</translation>
    </message>
    <message>
        <source>Z Axis.Axis Type</source>
        <translation>Ось Z.Тип оси</translation>
    </message>
    <message>
        <source>Z Axis.Double Driver</source>
        <translation>Ось Z.Двойной привод</translation>
    </message>
    <message>
        <source>Z Axis.Encoder Reversed</source>
        <translation>Ось Z.Энкодер инвертирован</translation>
    </message>
    <message>
        <source>Z Axis.Limit Type</source>
        <translation>Ось Z.Тип концевика</translation>
    </message>
    <message>
        <source>Z Axis.Home Type</source>
        <translation>Ось Z.Тип нулевого датчика</translation>
    </message>
    <message>
        <source>Z Axis Go Origin.Go Origin Sample Signal</source>
        <translation>Ось Z выход в ноль.Сигнал выхода в ноль</translation>
    </message>
    <message>
        <source>Z Axis Go Origin.Go Origin Direction</source>
        <translation>Ось Z выход в ноль.Направление выхода в ноль</translation>
    </message>
    <message>
        <source>Z Axis Go Origin.Go Origin Offset</source>
        <translation>Ось Z выход в ноль.Смещение нуля</translation>
    </message>
    <message>
        <source>Z Axis Go Origin.Go Origin Use Z Signal</source>
        <translation>Ось Z выход в ноль.Сигнал Z при выходе в ноль</translation>
    </message>
    <message>
        <source>Z Axis Go Origin.Go Origin Fast Speed</source>
        <translation>Ось Z выход в ноль.Быстрая скорость выхода в ноль</translation>
    </message>
    <message>
        <source>Z Axis Go Origin.Go Origin Slow Speed</source>
        <translation>Ось Z выход в ноль.Медленная скорость выхода в ноль</translation>
    </message>
    <message>
        <source>B Axis.Pulse Equivalent</source>
        <translation>Ось B.Цена импульса</translation>
    </message>
    <message>
        <source>B Axis.Axis Index</source>
        <translation>Ось B.Номер оси</translation>
    </message>
    <message>
        <source>B Axis.Axis Type</source>
        <translation>Ось B.Тип оси</translation>
    </message>
    <message>
        <source>B Axis.Double Driver</source>
        <translation>Ось B.Двойной привод</translation>
    </message>
    <message>
        <source>B Axis.Encoder Reversed</source>
        <translation>Ось B.Энкодер инвертирован</translation>
    </message>
    <message>
        <source>B Axis.Limit Type</source>
        <translation>Ось B.Тип концевика</translation>
    </message>
    <message>
        <source>B Axis.Home Type</source>
        <translation>Ось B.Тип нулевого датчика</translation>
    </message>
    <message>
        <source>B Axis Go Origin.Go Origin Sample Signal</source>
        <translation>Ось B выход в ноль.Сигнал выхода в ноль</translation>
    </message>
    <message>
        <source>B Axis Go Origin.Go Origin Direction</source>
        <translation>Ось B выход в ноль.Направление выхода в ноль</translation>
    </message>
    <message>
        <source>B Axis Go Origin.Go Origin Offset</source>
        <translation>Ось B выход в ноль.Смещение нуля</translation>
    </message>
    <message>
        <source>B Axis Go Origin.Go Origin Use Z Signal</source>
        <translation>Ось B выход в ноль.Сигнал Z при выходе в ноль</translation>
    </message>
    <message>
        <source>B Axis Go Origin.Go Origin Fast Speed</source>
        <translation>Ось B выход в ноль.Быстрая скорость выхода в ноль</translation>
    </message>
    <message>
        <source>B Axis Go Origin.Go Origin Slow Speed</source>
        <translation>Ось B выход в ноль.Медленная скорость выхода в ноль</translation>
    </message>
    <message>
        <source>Ext U Axis.Pulse Equivalent</source>
        <translation>Дополнительная ось U.Цена импульса</translation>
    </message>
    <message>
        <source>Ext U Axis.Max Length</source>
        <translation>Дополнительная ось U.Максимальный ход</translation>
    </message>
    <message>
        <source>Ext U Axis.Axis Type</source>
        <translation>Дополнительная ось U.Тип оси</translation>
    </message>
    <message>
        <source>Ext U Axis.Limit Type</source>
        <translation>Дополнительная ось U.Тип концевика</translation>
    </message>
    <message>
        <source>Ext U Axis.Home Type</source>
        <translation>Дополнительная ось U.Тип нулевого датчика</translation>
    </message>
    <message>
        <source>Ext U Axis Go Origin.Go Origin Sample Signal</source>
        <translation>Дополнительная ось U выход в ноль.Сигнал выхода в ноль</translation>
    </message>
    <message>
        <source>Ext U Axis Go Origin.Go Origin Direction</source>
        <translation>Дополнительная ось U выход в ноль.Направление выхода в ноль</translation>
    </message>
    <message>
        <source>Ext U Axis Go Origin.Go Origin Offset</source>
        <translation>Дополнительная ось U выход в ноль.Смещение нуля</translation>
    </message>
    <message>
        <source>Ext U Axis Go Origin.Go Origin Use Z Signal</source>
        <translation>Дополнительная ось U выход в ноль.Сигнал Z при выходе в ноль</translation>
    </message>
    <message>
        <source>Ext U Axis Go Origin.Go Origin Fast Speed</source>
        <translation>Дополнительная ось U выход в ноль.Быстрая скорость выхода в ноль</translation>
    </message>
    <message>
        <source>Ext U Axis Go Origin.Go Origin Slow Speed</source>
        <translation>Дополнительная ось U выход в ноль.Медленная скорость выхода в ноль</translation>
    </message>
    <message>
        <source>Ext V Axis.Pulse Equivalent</source>
        <translation>Дополнительная ось V.Цена импульса</translation>
    </message>
    <message>
        <source>Ext V Axis.Max Length</source>
        <translation>Дополнительная ось V.Максимальный ход</translation>
    </message>
    <message>
        <source>Ext V Axis.Axis Type</source>
        <translation>Дополнительная ось V.Тип оси</translation>
    </message>
    <message>
        <source>Ext V Axis.Limit Type</source>
        <translation>Дополнительная ось V.Тип концевика</translation>
    </message>
    <message>
        <source>Ext V Axis.Home Type</source>
        <translation>Дополнительная ось V.Тип нулевого датчика</translation>
    </message>
    <message>
        <source>Ext V Axis Go Origin.Go Origin Sample Signal</source>
        <translation>Дополнительная ось V выход в ноль.Сигнал выхода в ноль</translation>
    </message>
    <message>
        <source>Ext V Axis Go Origin.Go Origin Direction</source>
        <translation>Дополнительная ось V выход в ноль.Направление выхода в ноль</translation>
    </message>
    <message>
        <source>Ext V Axis Go Origin.Go Origin Offset</source>
        <translation>Дополнительная ось V выход в ноль.Смещение нуля</translation>
    </message>
    <message>
        <source>Ext V Axis Go Origin.Go Origin Use Z Signal</source>
        <translation>Дополнительная ось V выход в ноль.Сигнал Z при выходе в ноль</translation>
    </message>
    <message>
        <source>Ext V Axis Go Origin.Go Origin Fast Speed</source>
        <translation>Дополнительная ось V выход в ноль.Быстрая скорость выхода в ноль</translation>
    </message>
    <message>
        <source>Ext V Axis Go Origin.Go Origin Slow Speed</source>
        <translation>Дополнительная ось V выход в ноль.Медленная скорость выхода в ноль</translation>
    </message>
    <message>
        <source>Advanced.Use Double Go Origin Mode</source>
        <translation>Расширенные.Двойной выход в ноль</translation>
    </message>
    <message>
        <source>Advanced.Enable Double Driver Alarm</source>
        <translation>Расширенные.Авария двойного привода</translation>
    </message>
    <message>
        <source>Advanced.Double Driver Tolerance</source>
        <translation>Расширенные.Допуск двойного привода</translation>
    </message>
    <message>
        <source>Advanced.Double Driver Tolerance Time</source>
        <translation>Расширенные.Время допуска двойного привода</translation>
    </message>
    <message>
        <source>Advanced.Enable Encoder 4 Multiplier Freqency</source>
        <translation>Расширенные.Учетверение частоты энкодера</translation>
    </message>
    <message>
        <source>Advanced.Mark Point Enable X Axis</source>
        <translation>Расширенные.Точка метки: ось X</translation>
    </message>
    <message>
        <source>Advanced.Mark Point Enable Y Axis</source>
        <translation>Расширенные.Точка метки: ось Y</translation>
    </message>
    <message>
        <source>Advanced.Mark Point Enable B Axis</source>
        <translation>Расширенные.Точка метки: ось B</translation>
    </message>
    <message>
        <source>Advanced.Return Home Point Enable X Axis</source>
        <translation>Расширенные.Возврат в исходную точку: ось X</translation>
    </message>
    <message>
        <source>Advanced.Return Home Point Enable Y Axis</source>
        <translation>Расширенные.Возврат в исходную точку: ось Y</translation>
    </message>
    <message>
        <source>Advanced.Return Home Point Enable B Axis</source>
        <translation>Расширенные.Возврат в исходную точку: ось B</translation>
    </message>
    <message>
        <source>Advanced.X/Y Axis Manual Jog Change</source>
        <translation>Расширенные.Поменять толчковые X/Y</translation>
    </message>
    <message>
        <source>Advanced.X Axis Manual Jog Reverse Direction</source>
        <translation>Расширенные.Инверсия толчкового перемещения X</translation>
    </message>
    <message>
        <source>Advanced.Y Axis Manual Jog Reverse Direction</source>
        <translation>Расширенные.Инверсия толчкового перемещения Y</translation>
    </message>
    <message>
        <source>Seek Center.X Axis Center Offset</source>
        <translation>Поиск центра.Смещение центра по X</translation>
    </message>
    <message>
        <source>Seek Center.Z Axis Center Offset</source>
        <translation>Поиск центра.Смещение центра по Z</translation>
    </message>
    <message>
        <source>Axis Mapping.Z Axis Positive Limit Mapping DI Port</source>
        <translation>Назначение осей.Порт DI положительного концевика Z</translation>
    </message>
    <message>
        <source>Axis Mapping.Z Axis Negative Limit Mapping DI Port</source>
        <translation>Назначение осей.Порт DI отрицательного концевика Z</translation>
    </message>
    <message>
        <source>Axis Mapping.Z Axis Origin Mapping DI Port</source>
        <translation>Назначение осей.Порт DI нуля Z</translation>
    </message>
    <message>
        <source>Axis Mapping.A Axis Positive Limit Mapping DI Port</source>
        <translation>Назначение осей.Порт DI положительного концевика A</translation>
    </message>
    <message>
        <source>Axis Mapping.A Axis Negative Limit Mapping DI Port</source>
        <translation>Назначение осей.Порт DI отрицательного концевика A</translation>
    </message>
    <message>
        <source>Short Tail.Enable Short Tail</source>
        <translation>Короткий хвост.Включить короткий хвост</translation>
    </message>
    <message>
        <source>Short Tail.Y Axis Extra Distance Length</source>
        <translation>Короткий хвост.Дополнительное расстояние по Y</translation>
    </message>
    <message>
        <source>Short Tail.Short Tail Tube Trigger Condition Y Axis Position(Need To Be Less Than Y Axis Travel)</source>
        <translation>Короткий хвост.Положение Y для короткого хвоста (меньше хода Y)</translation>
    </message>
    <message>
        <source>Short Tail Straddle Chuck.Straddle Chuck Action</source>
        <translation>Короткий хвост через патрон.Действие через патрон</translation>
    </message>
    <message>
        <source>Short Tail Straddle Chuck.Straddle Chuck Restore Action</source>
        <translation>Короткий хвост через патрон.Восстановление после прохода через патрон</translation>
    </message>
    <message>
        <source>Short Tail.Short Tail Tube Mode Open Max Position</source>
        <translation>Короткий хвост.Максимальное положение открытия в режиме короткого хвоста</translation>
    </message>
    <message>
        <source>Hardware.AF Connect Type</source>
        <translation>Оборудование.Тип подключения AF</translation>
    </message>
    <message>
        <source>Hardware.Enable Advanced AF Serial Port</source>
        <translation>Оборудование.Расширенный последовательный порт AF</translation>
    </message>
    <message>
        <source>AF Axis.Axis Index</source>
        <translation>Ось AF.Номер оси</translation>
    </message>
    <message>
        <source>AF Axis.Reverse Axis Direction</source>
        <translation>Ось AF.Инверсия направления оси</translation>
    </message>
    <message>
        <source>AF Axis.Pulse Equivalent</source>
        <translation>Ось AF.Цена импульса</translation>
    </message>
    <message>
        <source>AF Axis.Min Position</source>
        <translation>Ось AF.Минимальное положение</translation>
    </message>
    <message>
        <source>AF Axis.Max Position</source>
        <translation>Ось AF.Максимальное положение</translation>
    </message>
    <message>
        <source>AF Axis.Limit Type</source>
        <translation>Ось AF.Тип концевика</translation>
    </message>
    <message>
        <source>AF Axis.Home Type</source>
        <translation>Ось AF.Тип нулевого датчика</translation>
    </message>
    <message>
        <source>AF Axis.Move Acc</source>
        <translation>Ось AF.Ускорение перемещения</translation>
    </message>
    <message>
        <source>AF Axis Go Origin.Go Origin Sample Signal</source>
        <translation>Ось AF выход в ноль.Сигнал выхода в ноль</translation>
    </message>
    <message>
        <source>AF Axis Go Origin.Go Origin Direction</source>
        <translation>Ось AF выход в ноль.Направление выхода в ноль</translation>
    </message>
    <message>
        <source>AF Axis Go Origin.Go Origin Offset</source>
        <translation>Ось AF выход в ноль.Смещение нуля</translation>
    </message>
    <message>
        <source>AF Axis Go Origin.Go Origin Use Z Signal</source>
        <translation>Ось AF выход в ноль.Сигнал Z при выходе в ноль</translation>
    </message>
    <message>
        <source>AF Axis Go Origin.Go Origin Fast Speed</source>
        <translation>Ось AF выход в ноль.Быстрая скорость выхода в ноль</translation>
    </message>
    <message>
        <source>AF Axis Go Origin.Go Origin Slow Speed</source>
        <translation>Ось AF выход в ноль.Медленная скорость выхода в ноль</translation>
    </message>
    <message>
        <source>Hardware.Extend Card Connect Type</source>
        <translation>Оборудование.Тип подключения платы расширения</translation>
    </message>
    <message>
        <source>Hardware.Extend Card Model</source>
        <translation>Оборудование.Модель платы расширения</translation>
    </message>
    <message>
        <source>Hardware.Laser Connect Type</source>
        <translation>Оборудование.Тип подключения лазера</translation>
    </message>
    <message>
        <source>Hardware.Laser Model</source>
        <translation>Оборудование.Модель лазера</translation>
    </message>
    <message>
        <source>IO.Laser Gate</source>
        <translation>Входы/выходы.Затвор лазера</translation>
    </message>
    <message>
        <source>IO.Laser</source>
        <translation>Входы/выходы.Лазер</translation>
    </message>
    <message>
        <source>IO.Red Light</source>
        <translation>Входы/выходы.Красный луч</translation>
    </message>
    <message>
        <source>DA.DA Index</source>
        <translation>ЦАП (DA).Номер DA</translation>
    </message>
    <message>
        <source>DA.DA Range</source>
        <translation>ЦАП (DA).Диапазон DA</translation>
    </message>
    <message>
        <source>DA.DA Default Enable</source>
        <translation>ЦАП (DA).DA включён по умолчанию</translation>
    </message>
    <message>
        <source>PC Serial.Serial Port</source>
        <translation>Последовательный порт ПК.Последовательный порт</translation>
    </message>
    <message>
        <source>Normal Pressure.Air</source>
        <translation>Нормальное давление.Воздух</translation>
    </message>
    <message>
        <source>Normal Pressure.O2</source>
        <translation>Нормальное давление.O2</translation>
    </message>
    <message>
        <source>Normal Pressure.N2</source>
        <translation>Нормальное давление.N2</translation>
    </message>
    <message>
        <source>High Pressure.High Air</source>
        <translation>Высокое давление.Воздух высокого давления</translation>
    </message>
    <message>
        <source>High Pressure.High O2</source>
        <translation>Высокое давление.O2 высокого давления</translation>
    </message>
    <message>
        <source>High Pressure.High N2</source>
        <translation>Высокое давление.N2 высокого давления</translation>
    </message>
    <message>
        <source>Advanced.Side Protect Gas</source>
        <translation>Расширенные.Боковой защитный газ</translation>
    </message>
    <message>
        <source>Proportional Valve.Air Power DO Port</source>
        <translation>Пропорциональный клапан.Порт DO питания воздуха</translation>
    </message>
    <message>
        <source>Proportional Valve.Air DA Index</source>
        <translation>Пропорциональный клапан.Номер DA воздуха</translation>
    </message>
    <message>
        <source>Proportional Valve.Air Max Pressure</source>
        <translation>Пропорциональный клапан.Максимальное давление воздуха</translation>
    </message>
    <message>
        <source>Proportional Valve.O2 Power DO Port</source>
        <translation>Пропорциональный клапан.Порт DO питания O2</translation>
    </message>
    <message>
        <source>Proportional Valve.O2 DA Index</source>
        <translation>Пропорциональный клапан.Номер DA O2</translation>
    </message>
    <message>
        <source>Proportional Valve.O2 Max Pressure</source>
        <translation>Пропорциональный клапан.Максимальное давление O2</translation>
    </message>
    <message>
        <source>Proportional Valve.N2 Power DO Port</source>
        <translation>Пропорциональный клапан.Порт DO питания N2</translation>
    </message>
    <message>
        <source>Proportional Valve.N2 DA Index</source>
        <translation>Пропорциональный клапан.Номер DA N2</translation>
    </message>
    <message>
        <source>Proportional Valve.N2 Max Pressure</source>
        <translation>Пропорциональный клапан.Максимальное давление N2</translation>
    </message>
    <message>
        <source>Proportional Valve.DA Range</source>
        <translation>Пропорциональный клапан.Диапазон DA</translation>
    </message>
    <message>
        <source>Total.Gas Warn DI</source>
        <translation>Итого.DI аварии газа</translation>
    </message>
    <message>
        <source>Total.Gas Warn DI Type</source>
        <translation>Итого.Тип DI аварии газа</translation>
    </message>
    <message>
        <source>Total.Low Gas Warn DI</source>
        <translation>Итого.DI аварии низкого давления газа</translation>
    </message>
    <message>
        <source>Total.Low Gas Warn DI Type</source>
        <translation>Итого.Тип DI аварии низкого давления газа</translation>
    </message>
    <message>
        <source>Total.High Gas Warn DI</source>
        <translation>Итого.DI аварии высокого давления газа</translation>
    </message>
    <message>
        <source>Total.High Gas Warn DI Type</source>
        <translation>Итого.Тип DI аварии высокого давления газа</translation>
    </message>
    <message>
        <source>Normal Pressure.Air Warn DI</source>
        <translation>Нормальное давление.DI аварии воздуха</translation>
    </message>
    <message>
        <source>Normal Pressure.Air Warn DI Type</source>
        <translation>Нормальное давление.Тип DI аварии воздуха</translation>
    </message>
    <message>
        <source>Normal Pressure.O2 Warn DI</source>
        <translation>Нормальное давление.DI аварии O2</translation>
    </message>
    <message>
        <source>Normal Pressure.O2 Warn DI Type</source>
        <translation>Нормальное давление.Тип DI аварии O2</translation>
    </message>
    <message>
        <source>Normal Pressure.N2 Warn DI</source>
        <translation>Нормальное давление.DI аварии N2</translation>
    </message>
    <message>
        <source>Normal Pressure.N2 Warn DI Type</source>
        <translation>Нормальное давление.Тип DI аварии N2</translation>
    </message>
    <message>
        <source>High Pressure.High Air Warn DI</source>
        <translation>Высокое давление.DI аварии воздуха высокого давления</translation>
    </message>
    <message>
        <source>High Pressure.High Air Warn DI Type</source>
        <translation>Высокое давление.Тип DI аварии воздуха высокого давления</translation>
    </message>
    <message>
        <source>High Pressure.High O2 Warn DI</source>
        <translation>Высокое давление.DI аварии O2 высокого давления</translation>
    </message>
    <message>
        <source>High Pressure.High O2 Warn DI Type</source>
        <translation>Высокое давление.Тип DI аварии O2 высокого давления</translation>
    </message>
    <message>
        <source>High Pressure.High N2 Warn DI</source>
        <translation>Высокое давление.DI аварии N2 высокого давления</translation>
    </message>
    <message>
        <source>High Pressure.High N2 Warn DI Type</source>
        <translation>Высокое давление.Тип DI аварии N2 высокого давления</translation>
    </message>
    <message>
        <source>Other.Gas Warn Detection Delay</source>
        <translation>Прочее.Задержка контроля аварии газа</translation>
    </message>
    <message>
        <source>Indicator.{30D22CFF-7AFB-4624-8CF6-D9C407F63C34}/{6493FAD8-C6A6-4F06-AC49-C6CE5AB549B0}/{DE26815A-E0AD-4D76-B458-F6A987252FB0}/{C1E21A03-8ACD-4F77-8673-01A528C7381F}/{13A31990-E3D9-435F-84EF-96B834835A25}/{D479F86E-7D05-4EB1-9DCE-7F7CE9807D78}/{E401D781-C53C-44A5-98A8-46C5D701F130}</source>
        <translation>Индикатор.{30D22CFF-7AFB-4624-8CF6-D9C407F63C34}/{6493FAD8-C6A6-4F06-AC49-C6CE5AB549B0}/{DE26815A-E0AD-4D76-B458-F6A987252FB0}/{C1E21A03-8ACD-4F77-8673-01A528C7381F}/{13A31990-E3D9-435F-84EF-96B834835A25}/{D479F86E-7D05-4EB1-9DCE-7F7CE9807D78}/{E401D781-C53C-44A5-98A8-46C5D701F130}</translation>
    </message>
    <message>
        <source>Custom DO.{8E5DECC6-ADD5-41D2-A9D7-1856CBC0A67F}/{0747B8AD-4F6F-467D-A418-7D00C6CDB76E}/{6857DEC7-7C7A-49A5-B95E-09801D2AE18F}/{2BAE8B57-5366-4B37-B688-E41E9478C78A}</source>
        <translation>Пользовательский DO.{8E5DECC6-ADD5-41D2-A9D7-1856CBC0A67F}/{0747B8AD-4F6F-467D-A418-7D00C6CDB76E}/{6857DEC7-7C7A-49A5-B95E-09801D2AE18F}/{2BAE8B57-5366-4B37-B688-E41E9478C78A}</translation>
    </message>
    <message>
        <source>Lubricate.Self-Lubricate DO Port</source>
        <translation>Смазка.Порт DO автосмазки</translation>
    </message>
    <message>
        <source>Lubricate.Self-Lubricate DO Logic</source>
        <translation>Смазка.Логика DO автосмазки</translation>
    </message>
    <message>
        <source>Lubricate.Self-Luricate Interval</source>
        <translation>Смазка.Интервал автосмазки</translation>
    </message>
    <message>
        <source>Lubricate.Self-Luricate Keep Time</source>
        <translation>Смазка.Длительность автосмазки</translation>
    </message>
    <message>
        <source>Lubricate.Self-Luricate DO Auto Close After Delay</source>
        <translation>Смазка.DO автосмазки отключается после задержки</translation>
    </message>
    <message>
        <source>Advanced.System Start Auto Open DO Port</source>
        <translation>Расширенные.Порт DO, включаемый при запуске системы</translation>
    </message>
    <message>
        <source>Advanced.System Start Auto Open DO Logic</source>
        <translation>Расширенные.Логика DO, включаемого при запуске системы</translation>
    </message>
    <message>
        <source>Advanced.After Process Done DO Port</source>
        <translation>Расширенные.Порт DO после окончания обработки</translation>
    </message>
    <message>
        <source>Advanced.After Process Done DO Logic</source>
        <translation>Расширенные.Логика DO после окончания обработки</translation>
    </message>
    <message>
        <source>Advanced.After Process Done Delay</source>
        <translation>Расширенные.Задержка после окончания обработки</translation>
    </message>
    <message>
        <source>Advanced.After Process Done DO Auto Close After Delay</source>
        <translation>Расширенные.DO окончания обработки отключается после задержки</translation>
    </message>
    <message>
        <source>Advanced.After ZF Move To Safe Position DO Port</source>
        <translation>Расширенные.Порт DO после перемещения ZF в безопасное положение</translation>
    </message>
    <message>
        <source>Advanced.After ZF Move To Safe Position DO Logic</source>
        <translation>Расширенные.Логика DO после перемещения ZF в безопасное положение</translation>
    </message>
    <message>
        <source>Custom Action.{977EF107-2099-4868-97EC-E8DC4DAFC154}/{10DC3709-9B29-4B07-8D55-543519C60326}/{DF2920AF-7BC4-48B2-8855-53D8C87640CC}</source>
        <translation>Пользовательское действие.{977EF107-2099-4868-97EC-E8DC4DAFC154}/{10DC3709-9B29-4B07-8D55-543519C60326}/{DF2920AF-7BC4-48B2-8855-53D8C87640CC}</translation>
    </message>
    <message>
        <source>Custom Warning.{CE4097B2-6905-4DE5-A467-1A164EDC6E1C}/{93A6468E-9ED6-4809-BCA5-B1080E86B338}/{AB5F61CF-8971-435C-8180-D53F6E07DD0B}</source>
        <translation>Пользовательская авария.{CE4097B2-6905-4DE5-A467-1A164EDC6E1C}/{93A6468E-9ED6-4809-BCA5-B1080E86B338}/{AB5F61CF-8971-435C-8180-D53F6E07DD0B}</translation>
    </message>
    <message>
        <source>Custom Info.{30741D11-8454-4DD7-9862-83EB1B80E6BB}/{E7126A5A-FCA0-4AFF-A3BB-04C9CC8E9132}</source>
        <translation>Пользовательское сообщение.{30741D11-8454-4DD7-9862-83EB1B80E6BB}/{E7126A5A-FCA0-4AFF-A3BB-04C9CC8E9132}</translation>
    </message>
    <message>
        <source>Holder 1.Auto Down Position</source>
        <translation>Опора 1.Положение автоопускания</translation>
    </message>
    <message>
        <source>Holder 1.Warning Position(Greater Than Auto Down Position)</source>
        <translation>Опора 1.Положение аварии (больше положения автоопускания)</translation>
    </message>
    <message>
        <source>Holder 1.Auto Up Position(Less Than Auto Down Position)</source>
        <translation>Опора 1.Положение автоподъёма (меньше положения автоопускания)</translation>
    </message>
    <message>
        <source>Holder 1 Lift Up.Lift Up DO Port</source>
        <translation>Опора 1 подъём.Порт DO подъёма</translation>
    </message>
    <message>
        <source>Holder 1 Lift Up.Lift Up DO Logic</source>
        <translation>Опора 1 подъём.Логика DO подъёма</translation>
    </message>
    <message>
        <source>Holder 1 Lift Up.Lift Up Done DI Port</source>
        <translation>Опора 1 подъём.Порт DI окончания подъёма</translation>
    </message>
    <message>
        <source>Holder 1 Lift Up.Lift Up Done DI Type</source>
        <translation>Опора 1 подъём.Тип DI окончания подъёма</translation>
    </message>
    <message>
        <source>Holder 1 Lay Down.Lay Down DO Port</source>
        <translation>Опора 1 опускание.Порт DO опускания</translation>
    </message>
    <message>
        <source>Holder 1 Lay Down.Lay Down DO Logic</source>
        <translation>Опора 1 опускание.Логика DO опускания</translation>
    </message>
    <message>
        <source>Holder 1 Lay Down.Lay Down Done DI Port</source>
        <translation>Опора 1 опускание.Порт DI окончания опускания</translation>
    </message>
    <message>
        <source>Holder 1 Lay Down.Lay Down Done DI Type</source>
        <translation>Опора 1 опускание.Тип DI окончания опускания</translation>
    </message>
    <message>
        <source>Holder 1.Install Position</source>
        <translation>Опора 1.Положение установки</translation>
    </message>
    <message>
        <source>Holder 1 Lift Up.Lift Up Delay</source>
        <translation>Опора 1 подъём.Задержка подъёма</translation>
    </message>
    <message>
        <source>Holder 1 Lift Up.Lift Up DO Auto Close After Delay</source>
        <translation>Опора 1 подъём.DO подъёма отключается после задержки</translation>
    </message>
    <message>
        <source>Holder 1 Lift Up.Lift Up DO Auto Close After Done</source>
        <translation>Опора 1 подъём.DO подъёма отключается по завершении</translation>
    </message>
    <message>
        <source>Holder 1 Lay Down.Lay Down Delay</source>
        <translation>Опора 1 опускание.Задержка опускания</translation>
    </message>
    <message>
        <source>Holder 1 Lay Down.Lay Down DO Auto Close After Delay</source>
        <translation>Опора 1 опускание.DO опускания отключается после задержки</translation>
    </message>
    <message>
        <source>Holder 1 Lay Down.Lay Down DO Auto Close After Done</source>
        <translation>Опора 1 опускание.DO опускания отключается по завершении</translation>
    </message>
    <message>
        <source>Holder 2.Auto Down Position</source>
        <translation>Опора 2.Положение автоопускания</translation>
    </message>
    <message>
        <source>Holder 2.Warning Position(Greater Than Auto Down Position)</source>
        <translation>Опора 2.Положение аварии (больше положения автоопускания)</translation>
    </message>
    <message>
        <source>Holder 2.Auto Up Position(Less Than Auto Down Position)</source>
        <translation>Опора 2.Положение автоподъёма (меньше положения автоопускания)</translation>
    </message>
    <message>
        <source>Holder 2 Lift Up.Lift Up DO Port</source>
        <translation>Опора 2 подъём.Порт DO подъёма</translation>
    </message>
    <message>
        <source>Holder 2 Lift Up.Lift Up DO Logic</source>
        <translation>Опора 2 подъём.Логика DO подъёма</translation>
    </message>
    <message>
        <source>Holder 2 Lift Up.Lift Up Done DI Port</source>
        <translation>Опора 2 подъём.Порт DI окончания подъёма</translation>
    </message>
    <message>
        <source>Holder 2 Lift Up.Lift Up Done DI Type</source>
        <translation>Опора 2 подъём.Тип DI окончания подъёма</translation>
    </message>
    <message>
        <source>Holder 2 Lay Down.Lay Down DO Port</source>
        <translation>Опора 2 опускание.Порт DO опускания</translation>
    </message>
    <message>
        <source>Holder 2 Lay Down.Lay Down DO Logic</source>
        <translation>Опора 2 опускание.Логика DO опускания</translation>
    </message>
    <message>
        <source>Holder 2 Lay Down.Lay Down Done DI Port</source>
        <translation>Опора 2 опускание.Порт DI окончания опускания</translation>
    </message>
    <message>
        <source>Holder 2 Lay Down.Lay Down Done DI Type</source>
        <translation>Опора 2 опускание.Тип DI окончания опускания</translation>
    </message>
    <message>
        <source>Holder 2.Install Position</source>
        <translation>Опора 2.Положение установки</translation>
    </message>
    <message>
        <source>Holder 2 Lift Up.Lift Up Delay</source>
        <translation>Опора 2 подъём.Задержка подъёма</translation>
    </message>
    <message>
        <source>Holder 2 Lift Up.Lift Up DO Auto Close After Delay</source>
        <translation>Опора 2 подъём.DO подъёма отключается после задержки</translation>
    </message>
    <message>
        <source>Holder 2 Lift Up.Lift Up DO Auto Close After Done</source>
        <translation>Опора 2 подъём.DO подъёма отключается по завершении</translation>
    </message>
    <message>
        <source>Holder 2 Lay Down.Lay Down Delay</source>
        <translation>Опора 2 опускание.Задержка опускания</translation>
    </message>
    <message>
        <source>Holder 2 Lay Down.Lay Down DO Auto Close After Delay</source>
        <translation>Опора 2 опускание.DO опускания отключается после задержки</translation>
    </message>
    <message>
        <source>Holder 2 Lay Down.Lay Down DO Auto Close After Done</source>
        <translation>Опора 2 опускание.DO опускания отключается по завершении</translation>
    </message>
    <message>
        <source>Holder 3.Auto Down Position</source>
        <translation>Опора 3.Положение автоопускания</translation>
    </message>
    <message>
        <source>Holder 3.Warning Position(Greater Than Auto Down Position)</source>
        <translation>Опора 3.Положение аварии (больше положения автоопускания)</translation>
    </message>
    <message>
        <source>Holder 3.Auto Up Position(Less Than Auto Down Position)</source>
        <translation>Опора 3.Положение автоподъёма (меньше положения автоопускания)</translation>
    </message>
    <message>
        <source>Holder 3 Lift Up.Lift Up DO Port</source>
        <translation>Опора 3 подъём.Порт DO подъёма</translation>
    </message>
    <message>
        <source>Holder 3 Lift Up.Lift Up DO Logic</source>
        <translation>Опора 3 подъём.Логика DO подъёма</translation>
    </message>
    <message>
        <source>Holder 3 Lift Up.Lift Up Done DI Port</source>
        <translation>Опора 3 подъём.Порт DI окончания подъёма</translation>
    </message>
    <message>
        <source>Holder 3 Lift Up.Lift Up Done DI Type</source>
        <translation>Опора 3 подъём.Тип DI окончания подъёма</translation>
    </message>
    <message>
        <source>Holder 3 Lay Down.Lay Down DO Port</source>
        <translation>Опора 3 опускание.Порт DO опускания</translation>
    </message>
    <message>
        <source>Holder 3 Lay Down.Lay Down DO Logic</source>
        <translation>Опора 3 опускание.Логика DO опускания</translation>
    </message>
    <message>
        <source>Holder 3 Lay Down.Lay Down Done DI Port</source>
        <translation>Опора 3 опускание.Порт DI окончания опускания</translation>
    </message>
    <message>
        <source>Holder 3 Lay Down.Lay Down Done DI Type</source>
        <translation>Опора 3 опускание.Тип DI окончания опускания</translation>
    </message>
    <message>
        <source>Holder 3.Install Position</source>
        <translation>Опора 3.Положение установки</translation>
    </message>
    <message>
        <source>Holder 3 Lift Up.Lift Up Delay</source>
        <translation>Опора 3 подъём.Задержка подъёма</translation>
    </message>
    <message>
        <source>Holder 3 Lift Up.Lift Up DO Auto Close After Delay</source>
        <translation>Опора 3 подъём.DO подъёма отключается после задержки</translation>
    </message>
    <message>
        <source>Holder 3 Lift Up.Lift Up DO Auto Close After Done</source>
        <translation>Опора 3 подъём.DO подъёма отключается по завершении</translation>
    </message>
    <message>
        <source>Holder 3 Lay Down.Lay Down Delay</source>
        <translation>Опора 3 опускание.Задержка опускания</translation>
    </message>
    <message>
        <source>Holder 3 Lay Down.Lay Down DO Auto Close After Delay</source>
        <translation>Опора 3 опускание.DO опускания отключается после задержки</translation>
    </message>
    <message>
        <source>Holder 3 Lay Down.Lay Down DO Auto Close After Done</source>
        <translation>Опора 3 опускание.DO опускания отключается по завершении</translation>
    </message>
    <message>
        <source>Holder 4.Auto Down Position</source>
        <translation>Опора 4.Положение автоопускания</translation>
    </message>
    <message>
        <source>Holder 4.Warning Position(Greater Than Auto Down Position)</source>
        <translation>Опора 4.Положение аварии (больше положения автоопускания)</translation>
    </message>
    <message>
        <source>Holder 4.Auto Up Position(Less Than Auto Down Position)</source>
        <translation>Опора 4.Положение автоподъёма (меньше положения автоопускания)</translation>
    </message>
    <message>
        <source>Holder 4 Lift Up.Lift Up DO Port</source>
        <translation>Опора 4 подъём.Порт DO подъёма</translation>
    </message>
    <message>
        <source>Holder 4 Lift Up.Lift Up DO Logic</source>
        <translation>Опора 4 подъём.Логика DO подъёма</translation>
    </message>
    <message>
        <source>Holder 4 Lift Up.Lift Up Done DI Port</source>
        <translation>Опора 4 подъём.Порт DI окончания подъёма</translation>
    </message>
    <message>
        <source>Holder 4 Lift Up.Lift Up Done DI Type</source>
        <translation>Опора 4 подъём.Тип DI окончания подъёма</translation>
    </message>
    <message>
        <source>Holder 4 Lay Down.Lay Down DO Port</source>
        <translation>Опора 4 опускание.Порт DO опускания</translation>
    </message>
    <message>
        <source>Holder 4 Lay Down.Lay Down DO Logic</source>
        <translation>Опора 4 опускание.Логика DO опускания</translation>
    </message>
    <message>
        <source>Holder 4 Lay Down.Lay Down Done DI Port</source>
        <translation>Опора 4 опускание.Порт DI окончания опускания</translation>
    </message>
    <message>
        <source>Holder 4 Lay Down.Lay Down Done DI Type</source>
        <translation>Опора 4 опускание.Тип DI окончания опускания</translation>
    </message>
    <message>
        <source>Holder 4.Install Position</source>
        <translation>Опора 4.Положение установки</translation>
    </message>
    <message>
        <source>Holder 4 Lift Up.Lift Up Delay</source>
        <translation>Опора 4 подъём.Задержка подъёма</translation>
    </message>
    <message>
        <source>Holder 4 Lift Up.Lift Up DO Auto Close After Delay</source>
        <translation>Опора 4 подъём.DO подъёма отключается после задержки</translation>
    </message>
    <message>
        <source>Holder 4 Lift Up.Lift Up DO Auto Close After Done</source>
        <translation>Опора 4 подъём.DO подъёма отключается по завершении</translation>
    </message>
    <message>
        <source>Holder 4 Lay Down.Lay Down Delay</source>
        <translation>Опора 4 опускание.Задержка опускания</translation>
    </message>
    <message>
        <source>Holder 4 Lay Down.Lay Down DO Auto Close After Delay</source>
        <translation>Опора 4 опускание.DO опускания отключается после задержки</translation>
    </message>
    <message>
        <source>Holder 4 Lay Down.Lay Down DO Auto Close After Done</source>
        <translation>Опора 4 опускание.DO опускания отключается по завершении</translation>
    </message>
    <message>
        <source>Advanced.Holder Main Valve DO Port</source>
        <translation>Расширенные.Порт DO главного клапана опор</translation>
    </message>
    <message>
        <source>Advanced.Holder Main Valve DO Logic</source>
        <translation>Расширенные.Логика DO главного клапана опор</translation>
    </message>
    <message>
        <source>Advanced.Allow Holder Auto Lift Up</source>
        <translation>Расширенные.Разрешить автоподъём опор</translation>
    </message>
    <message>
        <source>Advanced.Allow Holder Lift Up DI Port</source>
        <translation>Расширенные.Порт DI разрешения подъёма опор</translation>
    </message>
    <message>
        <source>Advanced.Allow Holder Lift Up DI Type</source>
        <translation>Расширенные.Тип DI разрешения подъёма опор</translation>
    </message>
    <message>
        <source>Main Chuck Clamp.Clamp DO Port</source>
        <translation>Зажим главного патрона.Порт DO зажима</translation>
    </message>
    <message>
        <source>Main Chuck Clamp.Clamp DO Logic</source>
        <translation>Зажим главного патрона.Логика DO зажима</translation>
    </message>
    <message>
        <source>Main Chuck Clamp.Clamp Delay</source>
        <translation>Зажим главного патрона.Задержка зажима</translation>
    </message>
    <message>
        <source>Main Chuck Clamp.Clamp DO Auto Close After Delay</source>
        <translation>Зажим главного патрона.DO зажима отключается после задержки</translation>
    </message>
    <message>
        <source>Main Chuck Clamp.Clamp DO Auto Close After Done</source>
        <translation>Зажим главного патрона.DO зажима отключается по завершении</translation>
    </message>
    <message>
        <source>Main Chuck Clamp.Clamp Done DI Port</source>
        <translation>Зажим главного патрона.Порт DI окончания зажима</translation>
    </message>
    <message>
        <source>Main Chuck Clamp.Clamp Done DI Type</source>
        <translation>Зажим главного патрона.Тип DI окончания зажима</translation>
    </message>
    <message>
        <source>Main Chuck Clamp.Delay After Clamp Chuck</source>
        <translation>Зажим главного патрона.Задержка после зажима патрона</translation>
    </message>
    <message>
        <source>Main Chuck Loose.Loose DO Port</source>
        <translation>Разжим главного патрона.Порт DO разжима</translation>
    </message>
    <message>
        <source>Main Chuck Loose.Loose DO Logic</source>
        <translation>Разжим главного патрона.Логика DO разжима</translation>
    </message>
    <message>
        <source>Main Chuck Loose.Loose Delay</source>
        <translation>Разжим главного патрона.Задержка разжима</translation>
    </message>
    <message>
        <source>Main Chuck Loose.Loose DO Auto Close After Delay</source>
        <translation>Разжим главного патрона.DO разжима отключается после задержки</translation>
    </message>
    <message>
        <source>Main Chuck Loose.Loose DO Auto Close After Done</source>
        <translation>Разжим главного патрона.DO разжима отключается по завершении</translation>
    </message>
    <message>
        <source>Main Chuck Loose.Loose Done DI Port</source>
        <translation>Разжим главного патрона.Порт DI окончания разжима</translation>
    </message>
    <message>
        <source>Main Chuck Loose.Loose Done DI Type</source>
        <translation>Разжим главного патрона.Тип DI окончания разжима</translation>
    </message>
    <message>
        <source>Main Chuck Loose.Delay After Loose Chuck</source>
        <translation>Разжим главного патрона.Задержка после разжима патрона</translation>
    </message>
    <message>
        <source>Middle Chuck Clamp.Clamp DO Port</source>
        <translation>Зажим среднего патрона.Порт DO зажима</translation>
    </message>
    <message>
        <source>Middle Chuck Clamp.Clamp DO Logic</source>
        <translation>Зажим среднего патрона.Логика DO зажима</translation>
    </message>
    <message>
        <source>Middle Chuck Clamp.Clamp Delay</source>
        <translation>Зажим среднего патрона.Задержка зажима</translation>
    </message>
    <message>
        <source>Middle Chuck Clamp.Clamp DO Auto Close After Delay</source>
        <translation>Зажим среднего патрона.DO зажима отключается после задержки</translation>
    </message>
    <message>
        <source>Middle Chuck Clamp.Clamp DO Auto Close After Done</source>
        <translation>Зажим среднего патрона.DO зажима отключается по завершении</translation>
    </message>
    <message>
        <source>Middle Chuck Clamp.Clamp Done DI Port</source>
        <translation>Зажим среднего патрона.Порт DI окончания зажима</translation>
    </message>
    <message>
        <source>Middle Chuck Clamp.Clamp Done DI Type</source>
        <translation>Зажим среднего патрона.Тип DI окончания зажима</translation>
    </message>
    <message>
        <source>Middle Chuck Clamp.Delay After Clamp Chuck</source>
        <translation>Зажим среднего патрона.Задержка после зажима патрона</translation>
    </message>
    <message>
        <source>Middle Chuck Loose.Loose DO Port</source>
        <translation>Разжим среднего патрона.Порт DO разжима</translation>
    </message>
    <message>
        <source>Middle Chuck Loose.Loose DO Logic</source>
        <translation>Разжим среднего патрона.Логика DO разжима</translation>
    </message>
    <message>
        <source>Middle Chuck Loose.Loose Delay</source>
        <translation>Разжим среднего патрона.Задержка разжима</translation>
    </message>
    <message>
        <source>Middle Chuck Loose.Loose DO Auto Close After Delay</source>
        <translation>Разжим среднего патрона.DO разжима отключается после задержки</translation>
    </message>
    <message>
        <source>Middle Chuck Loose.Loose DO Auto Close After Done</source>
        <translation>Разжим среднего патрона.DO разжима отключается по завершении</translation>
    </message>
    <message>
        <source>Middle Chuck Loose.Loose Done DI Port</source>
        <translation>Разжим среднего патрона.Порт DI окончания разжима</translation>
    </message>
    <message>
        <source>Middle Chuck Loose.Loose Done DI Type</source>
        <translation>Разжим среднего патрона.Тип DI окончания разжима</translation>
    </message>
    <message>
        <source>Middle Chuck Loose.Delay After Loose Chuck</source>
        <translation>Разжим среднего патрона.Задержка после разжима патрона</translation>
    </message>
    <message>
        <source>Tail Chuck Clamp.Clamp DO Port</source>
        <translation>Зажим заднего патрона.Порт DO зажима</translation>
    </message>
    <message>
        <source>Tail Chuck Clamp.Clamp DO Logic</source>
        <translation>Зажим заднего патрона.Логика DO зажима</translation>
    </message>
    <message>
        <source>Tail Chuck Clamp.Clamp Delay</source>
        <translation>Зажим заднего патрона.Задержка зажима</translation>
    </message>
    <message>
        <source>Tail Chuck Clamp.Clamp DO Auto Close After Delay</source>
        <translation>Зажим заднего патрона.DO зажима отключается после задержки</translation>
    </message>
    <message>
        <source>Tail Chuck Clamp.Clamp DO Auto Close After Done</source>
        <translation>Зажим заднего патрона.DO зажима отключается по завершении</translation>
    </message>
    <message>
        <source>Tail Chuck Clamp.Clamp Done DI Port</source>
        <translation>Зажим заднего патрона.Порт DI окончания зажима</translation>
    </message>
    <message>
        <source>Tail Chuck Clamp.Clamp Done DI Type</source>
        <translation>Зажим заднего патрона.Тип DI окончания зажима</translation>
    </message>
    <message>
        <source>Tail Chuck Clamp.Delay After Clamp Chuck</source>
        <translation>Зажим заднего патрона.Задержка после зажима патрона</translation>
    </message>
    <message>
        <source>Tail Chuck Loose.Loose DO Port</source>
        <translation>Разжим заднего патрона.Порт DO разжима</translation>
    </message>
    <message>
        <source>Tail Chuck Loose.Loose DO Logic</source>
        <translation>Разжим заднего патрона.Логика DO разжима</translation>
    </message>
    <message>
        <source>Tail Chuck Loose.Loose Delay</source>
        <translation>Разжим заднего патрона.Задержка разжима</translation>
    </message>
    <message>
        <source>Tail Chuck Loose.Loose DO Auto Close After Delay</source>
        <translation>Разжим заднего патрона.DO разжима отключается после задержки</translation>
    </message>
    <message>
        <source>Tail Chuck Loose.Loose DO Auto Close After Done</source>
        <translation>Разжим заднего патрона.DO разжима отключается по завершении</translation>
    </message>
    <message>
        <source>Tail Chuck Loose.Loose Done DI Port</source>
        <translation>Разжим заднего патрона.Порт DI окончания разжима</translation>
    </message>
    <message>
        <source>Tail Chuck Loose.Loose Done DI Type</source>
        <translation>Разжим заднего патрона.Тип DI окончания разжима</translation>
    </message>
    <message>
        <source>Tail Chuck Loose.Delay After Loose Chuck</source>
        <translation>Разжим заднего патрона.Задержка после разжима патрона</translation>
    </message>
    <message>
        <source>General.Offload Mode</source>
        <translation>Общие.Режим разгрузки</translation>
    </message>
    <message>
        <source>General.Tube Offloader Lift Up Y Axis Length</source>
        <translation>Общие.Длина по Y для подъёма разгрузчика</translation>
    </message>
    <message>
        <source>General.Before Tube Offloader Lay Down Delay</source>
        <translation>Общие.Задержка перед опусканием разгрузчика</translation>
    </message>
    <message>
        <source>Offloader 1.Control DO Port</source>
        <translation>Разгрузчик 1.Порт DO управления</translation>
    </message>
    <message>
        <source>Offloader 1.Control DO Logic</source>
        <translation>Разгрузчик 1.Логика DO управления</translation>
    </message>
    <message>
        <source>Offloader 2.Control DO Port</source>
        <translation>Разгрузчик 2.Порт DO управления</translation>
    </message>
    <message>
        <source>Offloader 2.Control DO Logic</source>
        <translation>Разгрузчик 2.Логика DO управления</translation>
    </message>
    <message>
        <source>Offloader 3.Control DO Port</source>
        <translation>Разгрузчик 3.Порт DO управления</translation>
    </message>
    <message>
        <source>Offloader 3.Control DO Logic</source>
        <translation>Разгрузчик 3.Логика DO управления</translation>
    </message>
    <message>
        <source>Auto Feed Tube.Enable Loop Feed</source>
        <translation>Автоподача трубы.Включить циклическую подачу</translation>
    </message>
    <message>
        <source>Auto Feed Tube.Enable Return Rotate Center B Before Feed Tube</source>
        <translation>Автоподача трубы.Возврат B в центр вращения перед подачей</translation>
    </message>
    <message>
        <source>Auto Feed Tube.Return Rotate Center B Axis Deviation Angle </source>
        <translation>Автоподача трубы.Угол отклонения B при возврате в центр </translation>
    </message>
    <message>
        <source>Auto Feed Tube.Enable Aux Clutch When Process Start</source>
        <translation>Автоподача трубы.Включать вспомогательный захват при старте обработки</translation>
    </message>
    <message>
        <source>Dust Extraction.Dust Extraction DO Port</source>
        <translation>Пылеудаление.Порт DO пылеудаления</translation>
    </message>
    <message>
        <source>Dust Extraction.Dust Extraction DO Logic</source>
        <translation>Пылеудаление.Логика DO пылеудаления</translation>
    </message>
    <message>
        <source>Dust Extraction.Dust Extraction DO Open or Close Delay</source>
        <translation>Пылеудаление.Задержка включения/выключения DO пылеудаления</translation>
    </message>
    <message>
        <source>Advanced Dynamic Feed Tube.Enable Advanced Dynamic Feed Tube</source>
        <translation>Расширенная динамическая подача трубы.Включить расширенную динамическую подачу</translation>
    </message>
    <message>
        <source>Advanced Dynamic Feed Tube.Advanced Dynamic Feed Tube Minimum Length</source>
        <translation>Расширенная динамическая подача трубы.Минимальная длина расширенной динамической подачи</translation>
    </message>
    <message>
        <source>Advanced Dynamic Feed Tube.Enable each pull center</source>
        <translation>Расширенная динамическая подача трубы.Центрирование при каждом протягивании</translation>
    </message>
    <message>
        <source>Y1 Axis.Auxiliary Clamp Offset</source>
        <translation>Ось Y1.Смещение вспомогательного зажима</translation>
    </message>
    <message>
        <source>Y1 Axis.Y1 Feed Tube Offset</source>
        <translation>Ось Y1.Смещение подачи Y1</translation>
    </message>
    <message>
        <source>Y1 Axis.Y1 Cut Start Position</source>
        <translation>Ось Y1.Положение начала резки Y1</translation>
    </message>
    <message>
        <source>Y1 Axis.Y1 Cut End Position</source>
        <translation>Ось Y1.Положение окончания резки Y1</translation>
    </message>
    <message>
        <source>Y1 Axis.Y1 Feed Tube Max Speed</source>
        <translation>Ось Y1.Максимальная скорость подачи Y1</translation>
    </message>
    <message>
        <source>Y1 Axis.Y1 Feed Tube Max Acc</source>
        <translation>Ось Y1.Максимальное ускорение подачи Y1</translation>
    </message>
    <message>
        <source>Y2 Axis.Y2 Normal Mode Dock Position</source>
        <translation>Ось Y2.Положение стоянки Y2 в обычном режиме</translation>
    </message>
    <message>
        <source>Y2 Axis.Y2 Tail Mode Dock Position</source>
        <translation>Ось Y2.Положение стоянки Y2 в режиме хвоста</translation>
    </message>
    <message>
        <source>Y2 Axis.Y1/Y2 Origin Distance</source>
        <translation>Ось Y2.Расстояние между нулями Y1/Y2</translation>
    </message>
    <message>
        <source>Y3 Axis.Y3 Cut Start Position</source>
        <translation>Ось Y3.Положение начала резки Y3</translation>
    </message>
    <message>
        <source>Y3 Axis.Y3 Cut End Position</source>
        <translation>Ось Y3.Положение окончания резки Y3</translation>
    </message>
    <message>
        <source>Y3 Axis.Y1/Y3 Origin Distance</source>
        <translation>Ось Y3.Расстояние между нулями Y1/Y3</translation>
    </message>
    <message>
        <source>Y3 Axis.Enable Y3 Dock In Normal Mode</source>
        <translation>Ось Y3.Стоянка Y3 в обычном режиме</translation>
    </message>
    <message>
        <source>Y3 Axis.Y3 Dock Postion In Normal Mode</source>
        <translation>Ось Y3.Положение стоянки Y3 в обычном режиме</translation>
    </message>
    <message>
        <source>X Axis.Enable X Axis Avoid</source>
        <translation>Ось X.Включить отвод оси X</translation>
    </message>
    <message>
        <source>X Axis.X Avoid Position</source>
        <translation>Ось X.Положение отвода X</translation>
    </message>
    <message>
        <source>X Axis.X Cut Position</source>
        <translation>Ось X.Положение резки X</translation>
    </message>
    <message>
        <source>Auxiliary Clutch Clamp.Clamp DO Port</source>
        <translation>Зажим вспомогательного захвата.Порт DO зажима</translation>
    </message>
    <message>
        <source>Auxiliary Clutch Clamp.Clamp DO Logic</source>
        <translation>Зажим вспомогательного захвата.Логика DO зажима</translation>
    </message>
    <message>
        <source>Auxiliary Clutch Clamp.Clamp Delay</source>
        <translation>Зажим вспомогательного захвата.Задержка зажима</translation>
    </message>
    <message>
        <source>Auxiliary Clutch Clamp.Clamp DO Auto Close After Delay</source>
        <translation>Зажим вспомогательного захвата.DO зажима отключается после задержки</translation>
    </message>
    <message>
        <source>Auxiliary Clutch Clamp.Clamp DO Auto Close After Done</source>
        <translation>Зажим вспомогательного захвата.DO зажима отключается по завершении</translation>
    </message>
    <message>
        <source>Auxiliary Clutch Clamp.Clamp Done DI Port</source>
        <translation>Зажим вспомогательного захвата.Порт DI окончания зажима</translation>
    </message>
    <message>
        <source>Auxiliary Clutch Clamp.Clamp Done DI Type</source>
        <translation>Зажим вспомогательного захвата.Тип DI окончания зажима</translation>
    </message>
    <message>
        <source>Auxiliary Clutch Loose.Loose DO Port</source>
        <translation>Разжим вспомогательного захвата.Порт DO разжима</translation>
    </message>
    <message>
        <source>Auxiliary Clutch Loose.Loose DO Logic</source>
        <translation>Разжим вспомогательного захвата.Логика DO разжима</translation>
    </message>
    <message>
        <source>Auxiliary Clutch Loose.Loose Delay</source>
        <translation>Разжим вспомогательного захвата.Задержка разжима</translation>
    </message>
    <message>
        <source>Auxiliary Clutch Loose.Loose DO Auto Close After Delay</source>
        <translation>Разжим вспомогательного захвата.DO разжима отключается после задержки</translation>
    </message>
    <message>
        <source>Auxiliary Clutch Loose.Loose DO Auto Close After Done</source>
        <translation>Разжим вспомогательного захвата.DO разжима отключается по завершении</translation>
    </message>
    <message>
        <source>Auxiliary Clutch Loose.Loose Done DI Port</source>
        <translation>Разжим вспомогательного захвата.Порт DI окончания разжима</translation>
    </message>
    <message>
        <source>Auxiliary Clutch Loose.Loose Done DI Type</source>
        <translation>Разжим вспомогательного захвата.Тип DI окончания разжима</translation>
    </message>
    <message>
        <source>General.Enable Tube Flip Side Action</source>
        <translation>Общие.Включить переворот трубы</translation>
    </message>
    <message>
        <source>General.Enable Tube Flip Clutch Assist Feed Tube</source>
        <translation>Общие.Захват переворота помогает подаче</translation>
    </message>
    <message>
        <source>General.Enable Circle Tube Flip Side Action</source>
        <translation>Общие.Переворот круглой трубы</translation>
    </message>
    <message>
        <source>General.Tube Flip Clutch Distance Cut Head</source>
        <translation>Общие.Расстояние от захвата переворота до головки</translation>
    </message>
    <message>
        <source>Tube Flip Clutch Clamp.Clamp DO Port</source>
        <translation>Зажим захвата переворота.Порт DO зажима</translation>
    </message>
    <message>
        <source>Tube Flip Clutch Clamp.Clamp DO Logic</source>
        <translation>Зажим захвата переворота.Логика DO зажима</translation>
    </message>
    <message>
        <source>Tube Flip Clutch Clamp.Clamp Delay</source>
        <translation>Зажим захвата переворота.Задержка зажима</translation>
    </message>
    <message>
        <source>Tube Flip Clutch Clamp.Clamp DO Auto Close After Delay</source>
        <translation>Зажим захвата переворота.DO зажима отключается после задержки</translation>
    </message>
    <message>
        <source>Tube Flip Clutch Clamp.Clamp DO Auto Close After Done</source>
        <translation>Зажим захвата переворота.DO зажима отключается по завершении</translation>
    </message>
    <message>
        <source>Tube Flip Clutch Clamp.Clamp Done DI Port</source>
        <translation>Зажим захвата переворота.Порт DI окончания зажима</translation>
    </message>
    <message>
        <source>Tube Flip Clutch Clamp.Clamp Done DI Type</source>
        <translation>Зажим захвата переворота.Тип DI окончания зажима</translation>
    </message>
    <message>
        <source>Tube Flip Clutch Loose.Loose DO Port</source>
        <translation>Разжим захвата переворота.Порт DO разжима</translation>
    </message>
    <message>
        <source>Tube Flip Clutch Loose.Loose DO Logic</source>
        <translation>Разжим захвата переворота.Логика DO разжима</translation>
    </message>
    <message>
        <source>Tube Flip Clutch Loose.Loose Delay</source>
        <translation>Разжим захвата переворота.Задержка разжима</translation>
    </message>
    <message>
        <source>Tube Flip Clutch Loose.Loose DO Auto Close After Delay</source>
        <translation>Разжим захвата переворота.DO разжима отключается после задержки</translation>
    </message>
    <message>
        <source>Tube Flip Clutch Loose.Loose DO Auto Close After Done</source>
        <translation>Разжим захвата переворота.DO разжима отключается по завершении</translation>
    </message>
    <message>
        <source>Tube Flip Clutch Loose.Loose Done DI Port</source>
        <translation>Разжим захвата переворота.Порт DI окончания разжима</translation>
    </message>
    <message>
        <source>Tube Flip Clutch Loose.Loose Done DI Type</source>
        <translation>Разжим захвата переворота.Тип DI окончания разжима</translation>
    </message>
    <message>
        <source>Normal Mode.After Switch Normal Mode Done Open DO Port</source>
        <translation>Обычный режим.Порт DO, включаемого после перехода в обычный режим</translation>
    </message>
    <message>
        <source>Normal Mode.After Switch Normal Mode Done Open DO Logic</source>
        <translation>Обычный режим.Логика DO, включаемого после перехода в обычный режим</translation>
    </message>
    <message>
        <source>Normal Mode.After Switch Normal Mode Done Open DO Delay</source>
        <translation>Обычный режим.Задержка включения DO после перехода в обычный режим</translation>
    </message>
    <message>
        <source>Normal Mode.After Switch Normal Mode Done DO Auto Close After Delay</source>
        <translation>Обычный режим.DO обычного режима отключается после задержки</translation>
    </message>
    <message>
        <source>Tail Mode.After Switch Tail Mode Done Open DO Port</source>
        <translation>Режим хвоста.Порт DO, включаемого после перехода в режим хвоста</translation>
    </message>
    <message>
        <source>Tail Mode.After Switch Tail Mode Done Open DO Logic</source>
        <translation>Режим хвоста.Логика DO, включаемого после перехода в режим хвоста</translation>
    </message>
    <message>
        <source>Tail Mode.After Switch Tail Mode Done Open DO Delay</source>
        <translation>Режим хвоста.Задержка включения DO после перехода в режим хвоста</translation>
    </message>
    <message>
        <source>Tail Mode.After Switch Tail Mode Done DO Auto Close After Delay</source>
        <translation>Режим хвоста.DO режима хвоста отключается после задержки</translation>
    </message>
    <message>
        <source>General.Auto Close Press Tube Gas Cylinder When Main Chuck Is Clamp</source>
        <translation>Общие.Отключать прижим трубы при зажиме главного патрона</translation>
    </message>
    <message>
        <source>General.Auto Close Press Tube Gas Cylinder Feed Tube Axis Is Not In Safe Position</source>
        <translation>Общие.Отключать прижим трубы вне безопасного положения оси подачи</translation>
    </message>
    <message>
        <source>Press Tube Gas Cylinder 1.Press DO Port</source>
        <translation>Пневмоцилиндр прижима трубы 1.Порт DO прижима</translation>
    </message>
    <message>
        <source>Press Tube Gas Cylinder 1.Press DO Logic</source>
        <translation>Пневмоцилиндр прижима трубы 1.Логика DO прижима</translation>
    </message>
    <message>
        <source>Press Tube Gas Cylinder 1.Feed Tube Axis Safe Position</source>
        <translation>Пневмоцилиндр прижима трубы 1.Безопасное положение оси подачи</translation>
    </message>
    <message>
        <source>Press Tube Gas Cylinder 2.Press DO Port</source>
        <translation>Пневмоцилиндр прижима трубы 2.Порт DO прижима</translation>
    </message>
    <message>
        <source>Press Tube Gas Cylinder 2.Press DO Logic</source>
        <translation>Пневмоцилиндр прижима трубы 2.Логика DO прижима</translation>
    </message>
    <message>
        <source>Press Tube Gas Cylinder 2.Feed Tube Axis Safe Position</source>
        <translation>Пневмоцилиндр прижима трубы 2.Безопасное положение оси подачи</translation>
    </message>
    <message>
        <source>Press Tube Gas Cylinder 3.Press DO Port</source>
        <translation>Пневмоцилиндр прижима трубы 3.Порт DO прижима</translation>
    </message>
    <message>
        <source>Press Tube Gas Cylinder 3.Press DO Logic</source>
        <translation>Пневмоцилиндр прижима трубы 3.Логика DO прижима</translation>
    </message>
    <message>
        <source>Press Tube Gas Cylinder 3.Feed Tube Axis Safe Position</source>
        <translation>Пневмоцилиндр прижима трубы 3.Безопасное положение оси подачи</translation>
    </message>
    <message>
        <source>Clear Dust.Open DO Port</source>
        <translation>Очистка от пыли.Порт DO включения</translation>
    </message>
    <message>
        <source>Clear Dust.Open DO Logic</source>
        <translation>Очистка от пыли.Логика DO включения</translation>
    </message>
    <message>
        <source>Load Tube Output 1.Load Output 1 DO Port</source>
        <translation>Выход загрузки трубы 1.Порт DO выхода загрузки 1</translation>
    </message>
    <message>
        <source>Load Tube Output 1.Load Output 1 DO Logic</source>
        <translation>Выход загрузки трубы 1.Логика DO выхода загрузки 1</translation>
    </message>
    <message>
        <source>Load Tube Output 1.Load Output 1 DO Delay</source>
        <translation>Выход загрузки трубы 1.Задержка DO выхода загрузки 1</translation>
    </message>
    <message>
        <source>Load Tube Output 1.Load Output 1 DO Auto Close After Delay</source>
        <translation>Выход загрузки трубы 1.DO выхода загрузки 1 отключается после задержки</translation>
    </message>
    <message>
        <source>Load Tube Output 2.Load Output 2 DO Port</source>
        <translation>Выход загрузки трубы 2.Порт DO выхода загрузки 2</translation>
    </message>
    <message>
        <source>Load Tube Output 2.Load Output 2 DO Logic</source>
        <translation>Выход загрузки трубы 2.Логика DO выхода загрузки 2</translation>
    </message>
    <message>
        <source>Load Tube Output 2.Load Output 2 DO Delay</source>
        <translation>Выход загрузки трубы 2.Задержка DO выхода загрузки 2</translation>
    </message>
    <message>
        <source>Load Tube Output 2.Load Output 2 DO Auto Close After Delay</source>
        <translation>Выход загрузки трубы 2.DO выхода загрузки 2 отключается после задержки</translation>
    </message>
    <message>
        <source>Load Tube Sensor 1.Sensor 1 DI Port</source>
        <translation>Датчик загрузки трубы 1.Порт DI датчика 1</translation>
    </message>
    <message>
        <source>Load Tube Sensor 1.Sensor 1 DI Type</source>
        <translation>Датчик загрузки трубы 1.Тип DI датчика 1</translation>
    </message>
    <message>
        <source>Load Tube Sensor 2.Sensor 2 DI Port</source>
        <translation>Датчик загрузки трубы 2.Порт DI датчика 2</translation>
    </message>
    <message>
        <source>Load Tube Sensor 2.Sensor 2 DI Type</source>
        <translation>Датчик загрузки трубы 2.Тип DI датчика 2</translation>
    </message>
    <message>
        <source>Load Tube Sensor 3.Sensor 3 DI Port</source>
        <translation>Датчик загрузки трубы 3.Порт DI датчика 3</translation>
    </message>
    <message>
        <source>Load Tube Sensor 3.Sensor 3 DI Type</source>
        <translation>Датчик загрузки трубы 3.Тип DI датчика 3</translation>
    </message>
    <message>
        <source>Block Tube Sensor.Block Tube Sensor DI Port</source>
        <translation>Датчик упора трубы.Порт DI датчика упора</translation>
    </message>
    <message>
        <source>Block Tube Sensor.Block Tube Sensor DI Type</source>
        <translation>Датчик упора трубы.Тип DI датчика упора</translation>
    </message>
    <message>
        <source>Cut Head Check.Cut Head Check DI Port</source>
        <translation>Контроль режущей головки.Порт DI контроля головки</translation>
    </message>
    <message>
        <source>Cut Head Check.Cut Head Check DI Type</source>
        <translation>Контроль режущей головки.Тип DI контроля головки</translation>
    </message>
    <message>
        <source>General.Enable Auto Load Tube And Feed Tube</source>
        <translation>Общие.Включить автозагрузку и подачу трубы</translation>
    </message>
    <message>
        <source>Auto Load Tube.After Auto Load Tube Done DO Port</source>
        <translation>Автозагрузка трубы.Порт DO после автозагрузки</translation>
    </message>
    <message>
        <source>Auto Load Tube.After Auto Load Tube Done DO Logic</source>
        <translation>Автозагрузка трубы.Логика DO после автозагрузки</translation>
    </message>
    <message>
        <source>Feed Tube.Is Feed Tube Axis Return Dock Position Before Feed</source>
        <translation>Подача трубы.Возврат оси подачи в положение стоянки перед подачей</translation>
    </message>
    <message>
        <source>Feed Tube.Feed Tube Axis Dock Position Before Feed</source>
        <translation>Подача трубы.Положение стоянки оси подачи перед подачей</translation>
    </message>
    <message>
        <source>Feed Tube.Feed Tube Speed</source>
        <translation>Подача трубы.Скорость подачи</translation>
    </message>
    <message>
        <source>Feed Tube.Return Dock Position Speed</source>
        <translation>Подача трубы.Скорость возврата в положение стоянки</translation>
    </message>
    <message>
        <source>Feed Tube.Aftern Feed Tube Done Move Back Distance</source>
        <translation>Подача трубы.Отвод после подачи</translation>
    </message>
    <message>
        <source>Feed Tube.Feed Tube Stop Sensor DI Port</source>
        <translation>Подача трубы.Порт DI датчика остановки подачи</translation>
    </message>
    <message>
        <source>Feed Tube.Feed Tube Stop Sensor DI Type</source>
        <translation>Подача трубы.Тип DI датчика остановки подачи</translation>
    </message>
    <message>
        <source>Block Tube.Standard Block Tube Position</source>
        <translation>Упор трубы.Эталонное положение упора</translation>
    </message>
    <message>
        <source>Block Tube.Distance Between Standard Block Tube And Standard Y</source>
        <translation>Упор трубы.Расстояние от эталонного упора до эталонного Y</translation>
    </message>
    <message>
        <source>Block Tube.Block Tube Move Speed</source>
        <translation>Упор трубы.Скорость перемещения упора</translation>
    </message>
    <message>
        <source>Block Tube.Aftern Block Tube Done Move Back Distance</source>
        <translation>Упор трубы.Отвод после упора</translation>
    </message>
    <message>
        <source>No Tube Check.Load Tube Sensor 1 Value Type</source>
        <translation>Контроль отсутствия трубы.Тип значения датчика загрузки 1</translation>
    </message>
    <message>
        <source>No Tube Check.Load Tube Sensor 2 Value Type</source>
        <translation>Контроль отсутствия трубы.Тип значения датчика загрузки 2</translation>
    </message>
    <message>
        <source>No Tube Check.Load Tube Sensor 3 Value Type</source>
        <translation>Контроль отсутствия трубы.Тип значения датчика загрузки 3</translation>
    </message>
    <message>
        <source>Process Done Check.Load Tube Sensor 1 Value Type</source>
        <translation>Контроль завершения обработки.Тип значения датчика загрузки 1</translation>
    </message>
    <message>
        <source>Process Done Check.Load Tube Sensor 2 Value Type</source>
        <translation>Контроль завершения обработки.Тип значения датчика загрузки 2</translation>
    </message>
    <message>
        <source>Process Done Check.Load Tube Sensor 3 Value Type</source>
        <translation>Контроль завершения обработки.Тип значения датчика загрузки 3</translation>
    </message>
    <message>
        <source>Slag Remove Axis.Slag Remove Axis Dual Servo Sync Position</source>
        <translation>Ось удаления шлака.Положение синхронизации сервоприводов оси удаления шлака</translation>
    </message>
    <message>
        <source>Slag Remove Axis.Slag Remove Axis Dock Position</source>
        <translation>Ось удаления шлака.Положение стоянки оси удаления шлака</translation>
    </message>
    <message>
        <source>Slag Remove Axis.Slag Remove Axis Return Dock Speed</source>
        <translation>Ось удаления шлака.Скорость возврата оси удаления шлака</translation>
    </message>
    <message>
        <source>Basic Load Tube.Before Y Axis Move Delay</source>
        <translation>Базовая загрузка трубы.Задержка перед перемещением Y</translation>
    </message>
    <message>
        <source>Basic Load Tube.Load Tube Y Axis Basic Position</source>
        <translation>Базовая загрузка трубы.Базовое положение Y при загрузке</translation>
    </message>
    <message>
        <source>Basic Load Tube.After Y Axis Move Delay</source>
        <translation>Базовая загрузка трубы.Задержка после перемещения Y</translation>
    </message>
    <message>
        <source>Basic Load Tube.After Load Tube Done DO Port</source>
        <translation>Базовая загрузка трубы.Порт DO после загрузки</translation>
    </message>
    <message>
        <source>Basic Load Tube.After Load Tube Done Output Delay</source>
        <translation>Базовая загрузка трубы.Задержка выхода после загрузки</translation>
    </message>
    <message>
        <source>Basic Load Tube.After Load Tube Done DO Auto Close After Delay</source>
        <translation>Базовая загрузка трубы.DO загрузки отключается после задержки</translation>
    </message>
    <message>
        <source>Advanced Load Tube.Load Tube Check Sensor DI Port</source>
        <translation>Расширенная загрузка трубы.Порт DI датчика контроля загрузки</translation>
    </message>
    <message>
        <source>Advanced Load Tube.Load Tube Check Sensor DI Type</source>
        <translation>Расширенная загрузка трубы.Тип DI датчика контроля загрузки</translation>
    </message>
    <message>
        <source>Advanced Load Tube.Load Tube Y Axis Final Position</source>
        <translation>Расширенная загрузка трубы.Конечное положение Y при загрузке</translation>
    </message>
    <message>
        <source>Seek Weld Seam.Enable Seek Weld Seam</source>
        <translation>Поиск сварного шва.Включить поиск сварного шва</translation>
    </message>
    <message>
        <source>Seek Weld Seam.Axis ID</source>
        <translation>Поиск сварного шва.Ось</translation>
    </message>
    <message>
        <source>Seek Weld Seam.Axis Speed</source>
        <translation>Поиск сварного шва.Скорость оси</translation>
    </message>
    <message>
        <source>Seek Weld Seam.Axis Acc</source>
        <translation>Поиск сварного шва.Ускорение оси</translation>
    </message>
    <message>
        <source>Seek Weld Seam.Return Length</source>
        <translation>Поиск сварного шва.Длина отвода</translation>
    </message>
    <message>
        <source>Seek Weld Seam.Enable Second Check</source>
        <translation>Поиск сварного шва.Включить повторную проверку</translation>
    </message>
    <message>
        <source>Seek Weld Seam.Second Check Speed</source>
        <translation>Поиск сварного шва.Скорость повторной проверки</translation>
    </message>
    <message>
        <source>Seek Weld Seam.Check Timeout</source>
        <translation>Поиск сварного шва.Тайм-аут проверки</translation>
    </message>
    <message>
        <source>Seek Weld Seam.Time Process Mode</source>
        <translation>Поиск сварного шва.Действие по тайм-ауту</translation>
    </message>
    <message>
        <source>DI.Weld Seam Check DI Port</source>
        <translation>DI.Порт DI обнаружения шва</translation>
    </message>
    <message>
        <source>DI.Weld Seam Check DI Type</source>
        <translation>DI.Тип DI обнаружения шва</translation>
    </message>
    <message>
        <source>After Seek Done DO.After Seek Done DO Port</source>
        <translation>DO после поиска.Порт DO после поиска</translation>
    </message>
    <message>
        <source>After Seek Done DO.After Seek Done Output Delay</source>
        <translation>DO после поиска.Задержка выхода после поиска</translation>
    </message>
    <message>
        <source>After Seek Done DO.After Seek Done DO Auto Close After Delay</source>
        <translation>DO после поиска.DO поиска отключается после задержки</translation>
    </message>
    <message>
        <source>Seek Error DO.Seek Error DO Port</source>
        <translation>DO ошибки поиска.Порт DO ошибки поиска</translation>
    </message>
    <message>
        <source>Seek Error DO.Seek Error Output Delay</source>
        <translation>DO ошибки поиска.Задержка выхода ошибки поиска</translation>
    </message>
    <message>
        <source>Seek Error DO.Seek Error DO Auto Close After Delay</source>
        <translation>DO ошибки поиска.DO ошибки поиска отключается после задержки</translation>
    </message>
    <message>
        <source>DI Action</source>
        <translation>Действие DI</translation>
    </message>
    <message>
        <source>DI Port</source>
        <translation>Порт DI</translation>
    </message>
    <message>
        <source>DI Logic</source>
        <translation>Логика DI</translation>
    </message>
    <message>
        <source>Warning Info</source>
        <translation>Текст аварии</translation>
    </message>
    <message>
        <source>DI Type</source>
        <translation>Тип DI</translation>
    </message>
    <message>
        <source>Advanced.Enable Only Warn During Process</source>
        <translation>Расширенные.Авария только во время обработки</translation>
    </message>
    <message>
        <source>Custom DI Info</source>
        <translation>Пользовательский текст DI</translation>
    </message>
    <message>
        <source>Indicator Type</source>
        <translation>Тип индикатора</translation>
    </message>
    <message>
        <source>DO Port</source>
        <translation>Порт DO</translation>
    </message>
    <message>
        <source>DO Logic</source>
        <translation>Логика DO</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>Всегда включён</translation>
    </message>
    <message>
        <source>Enable Twinkle</source>
        <translation>Включить мигание</translation>
    </message>
    <message>
        <source>On Time (ms)</source>
        <translation>Время включения (мс)</translation>
    </message>
    <message>
        <source>Off Time (ms)</source>
        <translation>Время выключения (мс)</translation>
    </message>
    <message>
        <source>Custom Do Desc</source>
        <translation>Описание пользовательского DO</translation>
    </message>
    <message>
        <source>Self Lock</source>
        <translation>Самоблокировка</translation>
    </message>
    <message>
        <source>General.Process Mode</source>
        <translation>Общие.Режим обработки</translation>
    </message>
    <message>
        <source>General.Cut Speed</source>
        <translation>Общие.Скорость резки</translation>
    </message>
    <message>
        <source>Hvt.Lift Height</source>
        <translation>Следящая система.Высота подъёма</translation>
    </message>
    <message>
        <source>Hvt.Vibration Restrain Mode</source>
        <translation>Следящая система.Режим подавления вибраций</translation>
    </message>
    <message>
        <source>Hvt.Vibration Restrain Factor</source>
        <translation>Следящая система.Коэффициент подавления вибраций</translation>
    </message>
    <message>
        <source>Hvt.HVT Height</source>
        <translation>Следящая система.Высота слежения</translation>
    </message>
    <message>
        <source>Laser.Focus Position</source>
        <translation>Лазер.Положение фокуса</translation>
    </message>
    <message>
        <source>Laser.Peak Current</source>
        <translation>Лазер.Пиковый ток</translation>
    </message>
    <message>
        <source>Laser.PWM</source>
        <translation>Лазер.Коэффициент заполнения ШИМ</translation>
    </message>
    <message>
        <source>Laser.Frequency</source>
        <translation>Лазер.Частота</translation>
    </message>
    <message>
        <source>Gas.Gas Type</source>
        <translation>Газ.Тип газа</translation>
    </message>
    <message>
        <source>Gas.Gas Pressure</source>
        <translation>Газ.Давление газа</translation>
    </message>
    <message>
        <source>Delay.After Laser On Delay</source>
        <translation>Задержка.Задержка после включения лазера</translation>
    </message>
    <message>
        <source>Delay.Before Laser Off Delay</source>
        <translation>Задержка.Задержка перед выключением лазера</translation>
    </message>
    <message>
        <source>Delay.After Laser Off Delay</source>
        <translation>Задержка.Задержка после выключения лазера</translation>
    </message>
    <message>
        <source>Contour Start.Start Length</source>
        <translation>Начало контура.Начальная длина</translation>
    </message>
    <message>
        <source>Contour Start.PWM Percent</source>
        <translation>Начало контура.Процент ШИМ</translation>
    </message>
    <message>
        <source>Contour End.End Length</source>
        <translation>Конец контура.Конечная длина</translation>
    </message>
    <message>
        <source>Contour End.PWM Percent</source>
        <translation>Конец контура.Процент ШИМ</translation>
    </message>
    <message>
        <source>Advanced.Disable Follow</source>
        <translation>Расширенные.Отключить слежение</translation>
    </message>
    <message>
        <source>General.Curve Max Rotate Speed</source>
        <translation>Общие.Максимальная скорость вращения на кривой</translation>
    </message>
    <message>
        <source>Laser.Enable Curve Craft</source>
        <translation>Лазер.Включить технологию для кривых</translation>
    </message>
    <message>
        <source>Laser.Curve HVT Height</source>
        <translation>Лазер.Высота слежения на кривой</translation>
    </message>
    <message>
        <source>Laser.Curve PWM</source>
        <translation>Лазер.ШИМ по кривой</translation>
    </message>
    <message>
        <source>Laser.Curve Frequency</source>
        <translation>Лазер.Частота на кривой</translation>
    </message>
    <message>
        <source>General.Enable 1 Stage Pierce</source>
        <translation>Общие.Включить пробивку 1-й ступени</translation>
    </message>
    <message>
        <source>General.Step Time</source>
        <translation>Общие.Время ступени</translation>
    </message>
    <message>
        <source>Laser.HVT Height</source>
        <translation>Лазер.Высота слежения</translation>
    </message>
    <message>
        <source>Delay.Dwell Time</source>
        <translation>Задержка.Время выдержки</translation>
    </message>
    <message>
        <source>Delay.Stop Light Blow Gas</source>
        <translation>Задержка.Продувка газом при выключенном лазере</translation>
    </message>
    <message>
        <source>General.Enable 2 Stage Pierce</source>
        <translation>Общие.Включить пробивку 2-й ступени</translation>
    </message>
    <message>
        <source>General.Enable 3 Stage Pierce</source>
        <translation>Общие.Включить пробивку 3-й ступени</translation>
    </message>
    <message>
        <source>Enable Dynamic PWM Adjust</source>
        <translation>Динамическая регулировка ШИМ</translation>
    </message>
    <message>
        <source>Smooth Method</source>
        <translation>Способ сглаживания</translation>
    </message>
    <message>
        <source>Laser Curve.Points</source>
        <translation>Кривая лазера.Точки</translation>
    </message>
    <message>
        <source>Enable Dynamic Frequency Adjust</source>
        <translation>Динамическая регулировка частоты</translation>
    </message>
    <message>
        <source>Freq Curve.Points</source>
        <translation>Кривая частоты.Точки</translation>
    </message>
    <message>
        <source>Fast Mode</source>
        <translation>Быстрый режим</translation>
    </message>
    <message>
        <source>Step Move</source>
        <translation>Шаговое перемещение</translation>
    </message>
    <message>
        <source>Step Length</source>
        <translation>Длина шага</translation>
    </message>
    <message>
        <source>Jog Speed</source>
        <translation>Скорость толчкового перемещения</translation>
    </message>
    <message>
        <source>Rotate Step Angle</source>
        <translation>Шаг угла поворота</translation>
    </message>
    <message>
        <source>Rotate Speed</source>
        <translation>Скорость вращения</translation>
    </message>
    <message>
        <source>HVT Jog Speed</source>
        <translation>Скорость толчкового хода следящей системы</translation>
    </message>
    <message>
        <source>HVT Follow Speed</source>
        <translation>Скорость слежения следящей системы</translation>
    </message>
    <message>
        <source>Manual Follow Height</source>
        <translation>Ручная высота слежения</translation>
    </message>
    <message>
        <source>Manual Laser PWM</source>
        <translation>Ручная ШИМ лазера</translation>
    </message>
    <message>
        <source>Manual Laser Freq</source>
        <translation>Ручная частота лазера</translation>
    </message>
    <message>
        <source>Manual Laser Current</source>
        <translation>Ручной ток лазера</translation>
    </message>
    <message>
        <source>Manual Gas Pressure</source>
        <translation>Ручное давление газа</translation>
    </message>
    <message>
        <source>Manual Gas Type</source>
        <translation>Ручной тип газа</translation>
    </message>
    <message>
        <source>Only Process Select Graphics</source>
        <translation>Обрабатывать только выбранное</translation>
    </message>
    <message>
        <source>Auto Laser Gate On/Off In Process</source>
        <translation>Автоматический затвор лазера при обработке</translation>
    </message>
    <message>
        <source>Finished Return Point</source>
        <translation>Точка возврата по окончании</translation>
    </message>
    <message>
        <source>Forward/Back Length</source>
        <translation>Длина вперёд/назад</translation>
    </message>
    <message>
        <source>Forward/Back Speed</source>
        <translation>Скорость вперёд/назад</translation>
    </message>
    <message>
        <source>General.Jump Speed</source>
        <translation>Общие.Скорость холостого хода</translation>
    </message>
    <message>
        <source>General.Jump Acc</source>
        <translation>Общие.Ускорение холостого хода</translation>
    </message>
    <message>
        <source>General.Return Jump Speed</source>
        <translation>Общие.Скорость обратного холостого хода</translation>
    </message>
    <message>
        <source>General.Return Jump Acc</source>
        <translation>Общие.Ускорение обратного холостого хода</translation>
    </message>
    <message>
        <source>General.Axis B Return Jump Speed</source>
        <translation>Общие.Скорость обратного холостого хода оси B</translation>
    </message>
    <message>
        <source>General.Axis B Return Jump Acc</source>
        <translation>Общие.Ускорение обратного холостого хода оси B</translation>
    </message>
    <message>
        <source>General.Cut Acc</source>
        <translation>Общие.Ускорение резки</translation>
    </message>
    <message>
        <source>Axis X.Max Speed</source>
        <translation>Ось X.Максимальная скорость</translation>
    </message>
    <message>
        <source>Axis X.Max Acc</source>
        <translation>Ось X.Максимальное ускорение</translation>
    </message>
    <message>
        <source>Axis Y.Max Speed</source>
        <translation>Ось Y.Максимальная скорость</translation>
    </message>
    <message>
        <source>Axis Y.Max Acc</source>
        <translation>Ось Y.Максимальное ускорение</translation>
    </message>
    <message>
        <source>Axis Z.Max Speed</source>
        <translation>Ось Z.Максимальная скорость</translation>
    </message>
    <message>
        <source>Axis Z.Max Acc</source>
        <translation>Ось Z.Максимальное ускорение</translation>
    </message>
    <message>
        <source>Axis B.Mark Max Speed</source>
        <translation>Ось B.Максимальная скорость маркировки</translation>
    </message>
    <message>
        <source>Axis B.Mark Max Acc</source>
        <translation>Ось B.Максимальное ускорение маркировки</translation>
    </message>
    <message>
        <source>Axis B.Jump Max Speed</source>
        <translation>Ось B.Максимальная скорость холостого хода</translation>
    </message>
    <message>
        <source>Axis B.Jump Max Acc</source>
        <translation>Ось B.Максимальное ускорение холостого хода</translation>
    </message>
    <message>
        <source>Advanced.Enable Curve Smooth</source>
        <translation>Расширенные.Включить сглаживание кривых</translation>
    </message>
    <message>
        <source>Advanced.Curve Smooth Precision</source>
        <translation>Расширенные.Точность сглаживания кривых</translation>
    </message>
    <message>
        <source>General.Gas Delay</source>
        <translation>Общие.Задержка газа</translation>
    </message>
    <message>
        <source>General.Initial Gas Delay</source>
        <translation>Общие.Начальная задержка газа</translation>
    </message>
    <message>
        <source>General.Switch Gas Delay</source>
        <translation>Общие.Задержка смены газа</translation>
    </message>
    <message>
        <source>General.Cool Point Delay</source>
        <translation>Общие.Задержка точки охлаждения</translation>
    </message>
    <message>
        <source>General.No Gas Off In Process</source>
        <translation>Общие.Не отключать газ во время обработки</translation>
    </message>
    <message>
        <source>General.Enable Frog Style Lift</source>
        <translation>Общие.Включить подъём «лягушкой»</translation>
    </message>
    <message>
        <source>General.No Lift In Process</source>
        <translation>Общие.Без подъёма во время обработки</translation>
    </message>
    <message>
        <source>General.Thin Plates Vibration Restrain Default Factor</source>
        <translation>Общие.Коэффициент подавления вибраций тонкого листа по умолчанию</translation>
    </message>
    <message>
        <source>General.Safe Position</source>
        <translation>Общие.Безопасное положение</translation>
    </message>
    <message>
        <source>General.Edge Cut Guide Line Length</source>
        <translation>Общие.Длина подводящей линии у кромки</translation>
    </message>
    <message>
        <source>General.Enable Signal Correction</source>
        <translation>Общие.Включить коррекцию сигнала</translation>
    </message>
    <message>
        <source>General.Signal Correction Interval</source>
        <translation>Общие.Интервал коррекции сигнала</translation>
    </message>
    <message>
        <source>General.Enable Dynamic Adjust</source>
        <translation>Общие.Включить динамическую регулировку</translation>
    </message>
    <message>
        <source>General.Dynamic Adjust Start From First Point</source>
        <translation>Общие.Динамическая регулировка с первой точки</translation>
    </message>
    <message>
        <source>General.Dynamic Adjust Spacing</source>
        <translation>Общие.Шаг динамической регулировки</translation>
    </message>
    <message>
        <source>Cut Head.Enable Auto Cut Tube Head</source>
        <translation>Подрезка торца трубы.Включить автоподрезку торца трубы</translation>
    </message>
    <message>
        <source>Cut Head.Auto Cut Tube Head Start Position</source>
        <translation>Подрезка торца трубы.Начальное положение подрезки торца</translation>
    </message>
    <message>
        <source>Cut Head.Auto Cut Tube Head Rotate Angle</source>
        <translation>Подрезка торца трубы.Угол поворота при подрезке торца</translation>
    </message>
    <message>
        <source>B Axis Record Pulse</source>
        <translation>Записанные импульсы оси B</translation>
    </message>
    <message>
        <source>Rotation Limit Number Of Turns</source>
        <translation>Предел числа оборотов</translation>
    </message>
    <message>
        <source>General.Enable Graph Size Check Before Process</source>
        <translation>Общие.Проверять размеры чертежа перед обработкой</translation>
    </message>
    <message>
        <source>Y Axis Coordinate Mode</source>
        <translation>Режим координат оси Y</translation>
    </message>
    <message>
        <source>Enable Rotate Soft Limit</source>
        <translation>Программный предел вращения</translation>
    </message>
    <message>
        <source>Auto Clamp Mid Chuck Before Process</source>
        <translation>Зажимать средний патрон перед обработкой</translation>
    </message>
    <message>
        <source>Finished Return B Axis Absolutely Angle</source>
        <translation>Абсолютный угол возврата оси B по окончании</translation>
    </message>
    <message>
        <source>Auto Loose Mid Chuck After Process</source>
        <translation>Разжимать средний патрон после обработки</translation>
    </message>
    <message>
        <source>Auto Feed.Single Tube Length</source>
        <translation>Автоподача.Длина одной трубы</translation>
    </message>
    <message>
        <source>Auto Loading and Unloading.Auto Feeding</source>
        <translation>Автозагрузка и выгрузка.Автоподача</translation>
    </message>
    <message>
        <source>Auto Loading and Unloading.Auto Cutting</source>
        <translation>Автозагрузка и выгрузка.Автоматическая резка</translation>
    </message>
    <message>
        <source>Continue.Continue And Re Puncture</source>
        <translation>Продолжение.Продолжить с повторной пробивкой</translation>
    </message>
    <message>
        <source>Fly Cut.Fly Cut Open Laser Compensate</source>
        <translation>Резка на лету.Компенсация включения лазера при резке на лету</translation>
    </message>
    <message>
        <source>Fly Cut.Fly Cut Close Laser Compensate</source>
        <translation>Резка на лету.Компенсация выключения лазера при резке на лету</translation>
    </message>
    <message>
        <source>General.Guide Line Type</source>
        <translation>Общие.Тип подводящей линии</translation>
    </message>
    <message>
        <source>General.Guide Line Angle</source>
        <translation>Общие.Угол подводящей линии</translation>
    </message>
    <message>
        <source>General.Guide Line Length</source>
        <translation>Общие.Длина подводящей линии</translation>
    </message>
    <message>
        <source>Advanced.Only For Selected Graphics</source>
        <translation>Расширенные.Только для выбранных элементов</translation>
    </message>
    <message>
        <source>Advanced.Only For Closed Graphics</source>
        <translation>Расширенные.Только для замкнутых элементов</translation>
    </message>
    <message>
        <source>General.Micro Link Length</source>
        <translation>Общие.Длина микроперемычки</translation>
    </message>
    <message>
        <source>Contour Move.Move Direction</source>
        <translation>Перемещение контура.Направление перемещения</translation>
    </message>
    <message>
        <source>Contour Move.Move Distance</source>
        <translation>Перемещение контура.Расстояние перемещения</translation>
    </message>
    <message>
        <source>General.Gap Length</source>
        <translation>Общие.Длина зазора</translation>
    </message>
    <message>
        <source>General.Offset Length</source>
        <translation>Общие.Величина смещения</translation>
    </message>
    <message>
        <source>General.Offset Type</source>
        <translation>Общие.Тип смещения</translation>
    </message>
    <message>
        <source>General.Alone Edges Combined Single Lead Pos</source>
        <translation>Общие.Одиночные кромки с общим вводом</translation>
    </message>
    <message>
        <source>General.Only Merged Knife Paths</source>
        <translation>Общие.Только объединённые траектории</translation>
    </message>
    <message>
        <source>Fly Cut Start Position</source>
        <translation>Начальное положение резки на лету</translation>
    </message>
    <message>
        <source>Allowable Deviation Distance</source>
        <translation>Допустимое отклонение</translation>
    </message>
    <message>
        <source>Smooth Connection Max Distance</source>
        <translation>Максимальное расстояние плавного соединения</translation>
    </message>
    <message>
        <source>General.Array Total Number</source>
        <translation>Общие.Общее число в массиве</translation>
    </message>
    <message>
        <source>General.Array Type</source>
        <translation>Общие.Тип массива</translation>
    </message>
    <message>
        <source>General.Array Offset/Distance</source>
        <translation>Общие.Смещение/расстояние массива</translation>
    </message>
    <message>
        <source>General.Replace Graph Type</source>
        <translation>Общие.Тип заменяющей фигуры</translation>
    </message>
    <message>
        <source>General.Max Radius</source>
        <translation>Общие.Максимальный радиус</translation>
    </message>
    <message>
        <source>General.Y Axis Left Side Distance</source>
        <translation>Общие.Расстояние по Y от левого края</translation>
    </message>
    <message>
        <source>General.Cut Down Rotate Direction</source>
        <translation>Общие.Направление вращения при отрезке</translation>
    </message>
    <message>
        <source>General.Cut Down Rotate Angle</source>
        <translation>Общие.Угол вращения при отрезке</translation>
    </message>
    <message>
        <source>General.Fillet Radius</source>
        <translation>Общие.Радиус скругления</translation>
    </message>
    <message>
        <source>Stretch Direction</source>
        <translation>Направление растяжения</translation>
    </message>
    <message>
        <source>Tube Type</source>
        <translation>Тип трубы</translation>
    </message>
    <message>
        <source>Show Raw Graph</source>
        <translation>Показать исходный чертёж</translation>
    </message>
    <message>
        <source>Tube Thickness</source>
        <translation>Толщина стенки трубы</translation>
    </message>
    <message>
        <source>Circle Radius</source>
        <translation>Радиус окружности</translation>
    </message>
    <message>
        <source>(t)Tube Thickness</source>
        <translation>(t)Толщина стенки трубы</translation>
    </message>
    <message>
        <source>(R)Circle Radius</source>
        <translation>(R)Радиус окружности</translation>
    </message>
    <message>
        <source>Rect Width</source>
        <translation>Ширина прямоугольника</translation>
    </message>
    <message>
        <source>Rect Height</source>
        <translation>Высота прямоугольника</translation>
    </message>
    <message>
        <source>Chamfer Radius</source>
        <translation>Радиус скругления</translation>
    </message>
    <message>
        <source>(W)Rect Width</source>
        <translation>(W)Ширина прямоугольника</translation>
    </message>
    <message>
        <source>(H)Rect Height</source>
        <translation>(H)Высота прямоугольника</translation>
    </message>
    <message>
        <source>(R)Chamfer Radius</source>
        <translation>(R)Радиус скругления</translation>
    </message>
    <message>
        <source>Obround Width</source>
        <translation>Ширина овала</translation>
    </message>
    <message>
        <source>Obround Height</source>
        <translation>Высота овала</translation>
    </message>
    <message>
        <source>Dimension A</source>
        <translation>Размер A</translation>
    </message>
    <message>
        <source>Dimension B</source>
        <translation>Размер B</translation>
    </message>
    <message>
        <source>Dimension C</source>
        <translation>Размер C</translation>
    </message>
    <message>
        <source>Dimension D</source>
        <translation>Размер D</translation>
    </message>
    <message>
        <source>Dimension E</source>
        <translation>Размер E</translation>
    </message>
    <message>
        <source>Dimension F</source>
        <translation>Размер F</translation>
    </message>
    <message>
        <source>Chamfer Radius 1</source>
        <translation>Радиус скругления 1</translation>
    </message>
    <message>
        <source>Chamfer Radius 2</source>
        <translation>Радиус скругления 2</translation>
    </message>
    <message>
        <source>Side Part Length</source>
        <translation>Длина боковой части</translation>
    </message>
    <message>
        <source>Side Left Inclination</source>
        <translation>Левый наклон</translation>
    </message>
    <message>
        <source>Side Right Inclination</source>
        <translation>Правый наклон</translation>
    </message>
    <message>
        <source>(L)Side Part Length</source>
        <translation>(L)Длина боковой части</translation>
    </message>
    <message>
        <source>Trajectory Error Determination Shape Type</source>
        <translation>Фигура для определения ошибки траектории</translation>
    </message>
    <message>
        <source>Contour Shape.Circle Radius</source>
        <translation>Форма контура.Радиус окружности</translation>
    </message>
    <message>
        <source>Contour Shape.(r)Circle Radius</source>
        <translation>Форма контура.(r)Радиус окружности</translation>
    </message>
    <message>
        <source>Contour Shape.Origin Position</source>
        <translation>Форма контура.Положение нуля</translation>
    </message>
    <message>
        <source>Contour Shape.Trajectory Direction</source>
        <translation>Форма контура.Направление траектории</translation>
    </message>
    <message>
        <source>Contour Shape.Circle Tube Radius</source>
        <translation>Форма контура.Радиус круглой трубы</translation>
    </message>
    <message>
        <source>Contour Shape.Rectangle Width</source>
        <translation>Форма контура.Ширина прямоугольника</translation>
    </message>
    <message>
        <source>Contour Shape.Rectangle Height</source>
        <translation>Форма контура.Высота прямоугольника</translation>
    </message>
    <message>
        <source>Contour Shape.Rectangle Chamfer Radius</source>
        <translation>Форма контура.Радиус скругления прямоугольника</translation>
    </message>
    <message>
        <source>Contour Shape.Rotate Angle</source>
        <translation>Форма контура.Угол поворота</translation>
    </message>
    <message>
        <source>Contour Shape.(w)Rectangle Width</source>
        <translation>Форма контура.(w)Ширина прямоугольника</translation>
    </message>
    <message>
        <source>Contour Shape.(h)Rectangle Height</source>
        <translation>Форма контура.(h)Высота прямоугольника</translation>
    </message>
    <message>
        <source>Contour Shape.(r)Rectangle Chamfer Radius</source>
        <translation>Форма контура.(r)Радиус скругления прямоугольника</translation>
    </message>
    <message>
        <source>Contour Shape.Obround Width</source>
        <translation>Форма контура.Ширина овала</translation>
    </message>
    <message>
        <source>Contour Shape.Obround Height</source>
        <translation>Форма контура.Высота овала</translation>
    </message>
    <message>
        <source>Contour Shape.Elips MajorRadius</source>
        <translation>Форма контура.Большая полуось эллипса</translation>
    </message>
    <message>
        <source>Contour Shape.Elips MinorRadius</source>
        <translation>Форма контура.Малая полуось эллипса</translation>
    </message>
    <message>
        <source>Contour Shape.Vgroove Width</source>
        <translation>Форма контура.Ширина V-паза</translation>
    </message>
    <message>
        <source>Contour Shape.Vgroove Height</source>
        <translation>Форма контура.Высота V-паза</translation>
    </message>
    <message>
        <source>Contour Shape.Relase Vgroove Height</source>
        <translation>Форма контура.Высота разгрузочного V-паза</translation>
    </message>
    <message>
        <source>Contour Shape.Relase Vgroove Width</source>
        <translation>Форма контура.Ширина разгрузочного V-паза</translation>
    </message>
    <message>
        <source>Contour Shape.Relase Vgroove Rectangle Chamfer Radius</source>
        <translation>Форма контура.Радиус скругления разгрузочного V-паза</translation>
    </message>
    <message>
        <source>Contour Shape.Relase Vgroove Gap</source>
        <translation>Форма контура.Зазор разгрузочного V-паза</translation>
    </message>
    <message>
        <source>Contour Shape.Relase Vgroove Overall Width</source>
        <translation>Форма контура.Общая ширина разгрузочного V-паза</translation>
    </message>
    <message>
        <source>Contour Shape.Relase Vgroove Angle</source>
        <translation>Форма контура.Угол разгрузочного V-паза</translation>
    </message>
    <message>
        <source>Contour Shape.Relase Vgroove Thickness</source>
        <translation>Форма контура.Толщина разгрузочного V-паза</translation>
    </message>
    <message>
        <source>Contour Shape.DXF File Path</source>
        <translation>Форма контура.Путь к файлу DXF</translation>
    </message>
    <message>
        <source>Contour Shape.Shape Zoom Type</source>
        <translation>Форма контура.Тип масштабирования фигуры</translation>
    </message>
    <message>
        <source>Contour Shape.Shape Fixed Length</source>
        <translation>Форма контура.Фиксированная длина фигуры</translation>
    </message>
    <message>
        <source>Contour Hole Info.Is Through Hole</source>
        <translation>Данные отверстия.Сквозное отверстие</translation>
    </message>
    <message>
        <source>Contour Hole Info.Hole Depth</source>
        <translation>Данные отверстия.Глубина отверстия</translation>
    </message>
    <message>
        <source>Contour Hole Info.Hole Rotate Around Y</source>
        <translation>Данные отверстия.Поворот отверстия вокруг Y</translation>
    </message>
    <message>
        <source>Contour Hole Info.Hole Rotate Around X</source>
        <translation>Данные отверстия.Поворот отверстия вокруг X</translation>
    </message>
    <message>
        <source>Contour Hole Info.Hole Reverse Offset</source>
        <translation>Данные отверстия.Обратное смещение отверстия</translation>
    </message>
    <message>
        <source>Contour Position.Y Direction Left Distance</source>
        <translation>Положение контура.Расстояние слева по Y</translation>
    </message>
    <message>
        <source>Contour Position.X Direction Rotate Angle</source>
        <translation>Положение контура.Угол поворота по X</translation>
    </message>
    <message>
        <source>Contour Array.Enable Contour Array</source>
        <translation>Массив контуров.Включить массив контуров</translation>
    </message>
    <message>
        <source>Contour Array.B Dir Array Number</source>
        <translation>Массив контуров.Число в массиве по B</translation>
    </message>
    <message>
        <source>Contour Array.B Dir Offset Angle</source>
        <translation>Массив контуров.Угол смещения по B</translation>
    </message>
    <message>
        <source>Contour Array.Y Dir Array Number</source>
        <translation>Массив контуров.Число в массиве по Y</translation>
    </message>
    <message>
        <source>Contour Array.Y Dir Offset</source>
        <translation>Массив контуров.Смещение по Y</translation>
    </message>
    <message>
        <source>Contour Position.Add Side Index</source>
        <translation>Положение контура.Номер добавляемой грани</translation>
    </message>
    <message>
        <source>Contour Position.X Direction Center Distance</source>
        <translation>Положение контура.Расстояние до центра по X</translation>
    </message>
    <message>
        <source>Contour Array.X Dir Array Number</source>
        <translation>Массив контуров.Число в массиве по X</translation>
    </message>
    <message>
        <source>Contour Array.X Dir Offset</source>
        <translation>Массив контуров.Смещение по X</translation>
    </message>
    <message>
        <source>Contour Wrap.DXF File Path</source>
        <translation>Обёртывание контура.Путь к файлу DXF</translation>
    </message>
    <message>
        <source>Contour Wrap.Y Direction Left Distance</source>
        <translation>Обёртывание контура.Расстояние слева по Y</translation>
    </message>
    <message>
        <source>Contour Wrap.X Direction Center Distance</source>
        <translation>Обёртывание контура.Расстояние до центра по X</translation>
    </message>
    <message>
        <source>HVT.Down Speed</source>
        <translation>Следящая система.Скорость опускания</translation>
    </message>
    <message>
        <source>HVT.Follow Speed</source>
        <translation>Следящая система.Скорость слежения</translation>
    </message>
    <message>
        <source>HVT.Follow Height</source>
        <translation>Следящая система.Высота слежения</translation>
    </message>
    <message>
        <source>HVT.Safe Up Height</source>
        <translation>Следящая система.Безопасная высота подъёма</translation>
    </message>
    <message>
        <source>Axis X.Adjust Flat X Distance </source>
        <translation>Ось X.Расстояние X выравнивания </translation>
    </message>
    <message>
        <source>Axis B.Adjust Flat Judge Tolerance</source>
        <translation>Ось B.Допуск выравнивания</translation>
    </message>
    <message>
        <source>Axis B.Max Rotate Time</source>
        <translation>Ось B.Максимальное число поворотов</translation>
    </message>
    <message>
        <source>Axis B.Rotate Speed</source>
        <translation>Ось B.Скорость вращения</translation>
    </message>
    <message>
        <source>Axis B.Rotate Axis Mode</source>
        <translation>Ось B.Режим оси вращения</translation>
    </message>
    <message>
        <source>General.Enable Fast Mode</source>
        <translation>Общие.Включить быстрый режим</translation>
    </message>
    <message>
        <source>HVT.Move Out Check Time</source>
        <translation>Следящая система.Время контроля выхода</translation>
    </message>
    <message>
        <source>HVT.Move Out Tolerance</source>
        <translation>Следящая система.Допуск выхода</translation>
    </message>
    <message>
        <source>Seek Center Result.Seek Center Delta X</source>
        <translation>Результат поиска центра.Отклонение X поиска центра</translation>
    </message>
    <message>
        <source>Seek Center Result.Seek Center Delta Z</source>
        <translation>Результат поиска центра.Отклонение Z поиска центра</translation>
    </message>
    <message>
        <source>Workpiece Y Axis Zero.Enable Fixed Y Start Pos</source>
        <translation>Ноль оси Y детали.Фиксированное начало по Y</translation>
    </message>
    <message>
        <source>Workpiece Y Axis Zero.Y Start Position</source>
        <translation>Ноль оси Y детали.Начальное положение Y</translation>
    </message>
    <message>
        <source>Axis X.Fast Move Speed</source>
        <translation>Ось X.Быстрая скорость</translation>
    </message>
    <message>
        <source>Axis X.Slow Move Speed</source>
        <translation>Ось X.Медленная скорость</translation>
    </message>
    <message>
        <source>Axis B.Max Edge Seek Time</source>
        <translation>Ось B.Максимальное число поисков кромки</translation>
    </message>
    <message>
        <source>Enable Single Sided Center</source>
        <translation>Включить одностороннее центрирование</translation>
    </message>
    <message>
        <source>Single Sided Center Deviation A</source>
        <translation>Отклонение A одностороннего центрирования</translation>
    </message>
    <message>
        <source>Single Sided Center Deviation B</source>
        <translation>Отклонение B одностороннего центрирования</translation>
    </message>
    <message>
        <source>Single Sided Center Deviation C</source>
        <translation>Отклонение C одностороннего центрирования</translation>
    </message>
    <message>
        <source>Single Sided Center Deviation D</source>
        <translation>Отклонение D одностороннего центрирования</translation>
    </message>
    <message>
        <source>General.Auto Seek Tube Head Before Process Start</source>
        <translation>Общие.Искать торец трубы перед обработкой</translation>
    </message>
    <message>
        <source>General.Seek Direction</source>
        <translation>Общие.Направление поиска</translation>
    </message>
    <message>
        <source>General.Head Offset</source>
        <translation>Общие.Смещение торца</translation>
    </message>
    <message>
        <source>Axis Y.Move Speed</source>
        <translation>Ось Y.Скорость перемещения</translation>
    </message>
    <message>
        <source>Axis Y.Max Seek Length</source>
        <translation>Ось Y.Максимальная длина поиска</translation>
    </message>
    <message>
        <source>After Seek Tube Done.DO Port</source>
        <translation>После поиска трубы.Порт DO</translation>
    </message>
    <message>
        <source>After Seek Tube Done.Output Delay</source>
        <translation>После поиска трубы.Задержка выхода</translation>
    </message>
    <message>
        <source>After Seek Tube Done.DO Auto Close After Delay</source>
        <translation>После поиска трубы.DO отключается после задержки</translation>
    </message>
    <message>
        <source>General.Enable Standard Rotate Center</source>
        <translation>Общие.Включить эталонный центр вращения</translation>
    </message>
    <message>
        <source>General.Standard Origin Pt X Pos</source>
        <translation>Общие.Положение X эталонного нуля</translation>
    </message>
    <message>
        <source>General.X Axis Move To Standard Rotate Center After Go Origin</source>
        <translation>Общие.Перемещение X в эталонный центр после выхода в ноль</translation>
    </message>
    <message>
        <source>General.Standard Origin Pt B Pos</source>
        <translation>Общие.Положение B эталонного нуля</translation>
    </message>
    <message>
        <source>General.B Axis Move To Standard Rotate Center After Go Origin</source>
        <translation>Общие.Перемещение B в эталонный центр после выхода в ноль</translation>
    </message>
    <message>
        <source>General.Enable Dynamic Origin Pt B Pos</source>
        <translation>Общие.Динамическое положение B нуля</translation>
    </message>
    <message>
        <source>Tail Mode.Enable Tail Mode Rotate Center</source>
        <translation>Режим хвоста.Центр вращения в режиме хвоста</translation>
    </message>
    <message>
        <source>Tail Mode.Standard Origin Pt X Pos</source>
        <translation>Режим хвоста.Положение X эталонного нуля</translation>
    </message>
    <message>
        <source>Tail Mode.Standard Origin Pt B Pos</source>
        <translation>Режим хвоста.Положение B эталонного нуля</translation>
    </message>
    <message>
        <source>Tail Mode.Enable Fixed Y Start Pos</source>
        <translation>Режим хвоста.Фиксированное начало по Y</translation>
    </message>
    <message>
        <source>Tail Mode.Y Start Position</source>
        <translation>Режим хвоста.Начальное положение Y</translation>
    </message>
    <message>
        <source>General.Standard Origin Pt Z Pos</source>
        <translation>Общие.Положение Z эталонного нуля</translation>
    </message>
    <message>
        <source>General.Standard Rotate Center X Pos</source>
        <translation>Общие.Положение X эталонного центра вращения</translation>
    </message>
    <message>
        <source>General.Standard Rotate Center Z Pos</source>
        <translation>Общие.Положение Z эталонного центра вращения</translation>
    </message>
    <message>
        <source>Standard rectangular tube size.Tube Width</source>
        <translation>Размеры эталонной прямоугольной трубы.Ширина трубы</translation>
    </message>
    <message>
        <source>Standard rectangular tube size.Tube Height</source>
        <translation>Размеры эталонной прямоугольной трубы.Высота трубы</translation>
    </message>
    <message>
        <source>Result.Mech Center Pt X Pos</source>
        <translation>Результат.Положение X механического центра</translation>
    </message>
    <message>
        <source>Result.Level Face Pt B Pos</source>
        <translation>Результат.Положение B горизонтальной грани</translation>
    </message>
    <message>
        <source>Result.Bias Compensation Pt X</source>
        <translation>Результат.Точка компенсации X</translation>
    </message>
    <message>
        <source>Result.Bias Compensation Pt Z</source>
        <translation>Результат.Точка компенсации Z</translation>
    </message>
    <message>
        <source>Other.Facula Deviation X Axis Direction</source>
        <translation>Прочее.Отклонение пятна по оси X</translation>
    </message>
    <message>
        <source>Advanced.Enable All Go Origin Together ECH</source>
        <translation>Расширенные.ECH выходит в ноль вместе со всеми</translation>
    </message>
    <message>
        <source>Advanced.Enable All Go Origin Together Asyn Origin Z</source>
        <translation>Расширенные.Асинхронный выход Z в ноль вместе со всеми</translation>
    </message>
    <message>
        <source>Advanced.Enable All Go Origin Doubledrive Rotate Together Asyn Origin</source>
        <translation>Расширенные.Асинхронный выход в ноль вращения с двойным приводом</translation>
    </message>
    <message>
        <source>Advanced.Holder Lift Up Automatically After Go Origin</source>
        <translation>Расширенные.Автоподъём опор после выхода в ноль</translation>
    </message>
    <message>
        <source>Software.Enable Custom PLC</source>
        <translation>Программа.Включить пользовательский PLC</translation>
    </message>
    <message>
        <source>Process Dock Pt X Pos</source>
        <translation>Положение X точки стоянки</translation>
    </message>
    <message>
        <source>Process Dock Pt Y Pos</source>
        <translation>Положение Y точки стоянки</translation>
    </message>
    <message>
        <source>Process Dock Pt A Pos</source>
        <translation>Положение A точки стоянки</translation>
    </message>
    <message>
        <source>Process Dock Pt A Pulse</source>
        <translation>Импульсы A точки стоянки</translation>
    </message>
    <message>
        <source>Short Tail Enable</source>
        <translation>Короткий хвост включён</translation>
    </message>
    <message>
        <source>Main Chuck Logic</source>
        <translation>Логика главного патрона</translation>
    </message>
    <message>
        <source>Origin Pt.Origin Pt X Pos</source>
        <translation>Нулевая точка.Положение X нуля</translation>
    </message>
    <message>
        <source>Origin Pt.Origin Pt Y Pos</source>
        <translation>Нулевая точка.Положение Y нуля</translation>
    </message>
    <message>
        <source>Origin Pt.Origin Pt Z Pos</source>
        <translation>Нулевая точка.Положение Z нуля</translation>
    </message>
    <message>
        <source>Origin Pt.Origin Pt B Pos</source>
        <translation>Нулевая точка.Положение B нуля</translation>
    </message>
    <message>
        <source>Rotate Center.Rotate Center X Pos</source>
        <translation>Центр вращения.Положение X центра вращения</translation>
    </message>
    <message>
        <source>Rotate Center.Rotate Center Z Offset</source>
        <translation>Центр вращения.Смещение Z центра вращения</translation>
    </message>
    <message>
        <source>Motion Bound.Bound Length</source>
        <translation>Граница движения.Длина границы</translation>
    </message>
    <message>
        <source>Motion Bound.Bound Vel</source>
        <translation>Граница движения.Скорость на границе</translation>
    </message>
    <message>
        <source>Motion Bound.Bound Acc</source>
        <translation>Граница движения.Ускорение на границе</translation>
    </message>
    <message>
        <source>Motion Bound.Bound Jerk</source>
        <translation>Граница движения.Рывок на границе</translation>
    </message>
    <message>
        <source>L/U Path.Edge Gap Length</source>
        <translation>Путь загрузки/выгрузки.Длина зазора у кромки</translation>
    </message>
    <message>
        <source>L/U Path.Edge Gap Only For Selected Graphics</source>
        <translation>Путь загрузки/выгрузки.Зазор у кромки только для выбранных</translation>
    </message>
    <message>
        <source>Manual Sort.Selected Contour Sort ID</source>
        <translation>Ручная сортировка.Порядковый номер выбранного контура</translation>
    </message>
    <message>
        <source>Process Record.Process Counting Type:</source>
        <translation>Журнал обработки.Способ подсчёта:</translation>
    </message>
    <message>
        <source>Process Record.Number Of Parts In The File</source>
        <translation>Журнал обработки.Деталей в файле</translation>
    </message>
    <message>
        <source>Process Record.Planned Process Number</source>
        <translation>Журнал обработки.Плановое количество</translation>
    </message>
    <message>
        <source>Process Record.Total Process Number</source>
        <translation>Журнал обработки.Всего обработано</translation>
    </message>
    <message>
        <source>Process Record.After The Plan Is Completed:</source>
        <translation>Журнал обработки.После выполнения плана:</translation>
    </message>
    <message>
        <source>Process Record.Enable Circular Process</source>
        <translation>Журнал обработки.Включить циклическую обработку</translation>
    </message>
    <message>
        <source>Process Record.Planned Cycle Index Number</source>
        <translation>Журнал обработки.Плановое число циклов</translation>
    </message>
    <message>
        <source>Process Record.Circular Process interval Time</source>
        <translation>Журнал обработки.Интервал между циклами</translation>
    </message>
    <message>
        <source>Process Record.Completed Cycle Process Number</source>
        <translation>Журнал обработки.Выполнено циклов</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Follow Height</source>
        <translation>Высота слежения</translation>
    </message>
    <message>
        <source>Lift Height</source>
        <translation>Высота подъёма</translation>
    </message>
    <message>
        <source>Gas Type</source>
        <translation>Тип газа</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Тайм-аут</translation>
    </message>
    <message>
        <source>Timeout Process</source>
        <translation>Действие по тайм-ауту</translation>
    </message>
    <message>
        <source>DA Index</source>
        <translation>Номер DA</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Loop Times</source>
        <translation>Число повторов</translation>
    </message>
    <message>
        <source>Loop Jump Index</source>
        <translation>Номер перехода цикла</translation>
    </message>
    <message>
        <source>Peak Power</source>
        <translation>Пиковая мощность</translation>
    </message>
    <message>
        <source>Laser PWM</source>
        <translation>ШИМ лазера</translation>
    </message>
    <message>
        <source>Laser Freq</source>
        <translation>Частота лазера</translation>
    </message>
    <message>
        <source>Chuck Type</source>
        <translation>Тип патрона</translation>
    </message>
    <message>
        <source>Holder Type</source>
        <translation>Тип опоры</translation>
    </message>
    <message>
        <source>Match Joystick ID 1</source>
        <translation>ID сопряжённого джойстика 1</translation>
    </message>
    <message>
        <source>Match Joystick ID 2</source>
        <translation>ID сопряжённого джойстика 2</translation>
    </message>
    <message>
        <source>Match Joystick ID 3</source>
        <translation>ID сопряжённого джойстика 3</translation>
    </message>
    <message>
        <source>Match Joystick ID 4</source>
        <translation>ID сопряжённого джойстика 4</translation>
    </message>
    <message>
        <source>Match Joystick ID 5</source>
        <translation>ID сопряжённого джойстика 5</translation>
    </message>
    <message>
        <source>Joystick Custom Fn</source>
        <translation>Пользовательская Fn джойстика</translation>
    </message>
    <message>
        <source>Move Speed In Process</source>
        <translation>Скорость перемещения при обработке</translation>
    </message>
    <message>
        <source>Show Path Start</source>
        <translation>Показать начало пути</translation>
    </message>
    <message>
        <source>Show Path Direction</source>
        <translation>Показать направление пути</translation>
    </message>
    <message>
        <source>Show Path Index</source>
        <translation>Показать номер пути</translation>
    </message>
    <message>
        <source>Show Jump Path</source>
        <translation>Показать холостые ходы</translation>
    </message>
    <message>
        <source>Sort Type</source>
        <translation>Способ сортировки</translation>
    </message>
    <message>
        <source>Auto Sort By Surface</source>
        <translation>Автосортировка по граням</translation>
    </message>
    <message>
        <source>Enable Slag Remove Axis</source>
        <translation>Включить ось удаления шлака</translation>
    </message>
    <message>
        <source>General.Mark Point Index</source>
        <translation>Общие.Номер точки метки</translation>
    </message>
    <message>
        <source>Tube Length</source>
        <translation>Длина трубы</translation>
    </message>
    <message>
        <source>Max Tube Count</source>
        <translation>Максимальное число труб</translation>
    </message>
    <message>
        <source>Part Gap</source>
        <translation>Зазор между деталями</translation>
    </message>
    <message>
        <source>Auto Combine Contour After Nest</source>
        <translation>Объединять контуры после раскроя</translation>
    </message>
    <message>
        <source>Nest Strategy.Short Part In Front Tube</source>
        <translation>Стратегия раскроя.Короткая деталь в начале трубы</translation>
    </message>
    <message>
        <source>Mark Pt.Center Mark Pt X Pos</source>
        <translation>Точка метки.Положение X центральной точки метки</translation>
    </message>
    <message>
        <source>Mark Pt.Center Mark Pt Y Pos</source>
        <translation>Точка метки.Положение Y центральной точки метки</translation>
    </message>
    <message>
        <source>Mark Pt.Center Mark Pt Z Pos</source>
        <translation>Точка метки.Положение Z центральной точки метки</translation>
    </message>
    <message>
        <source>Mark Pt.Center Mark Pt B Pos</source>
        <translation>Точка метки.Положение B центральной точки метки</translation>
    </message>
    <message>
        <source>Mark Pt.Row Gap</source>
        <translation>Точка метки.Расстояние между рядами</translation>
    </message>
    <message>
        <source>Mark Pt.Column Gap</source>
        <translation>Точка метки.Расстояние между столбцами</translation>
    </message>
    <message>
        <source>Camera Pt.Camera Pt X Offset</source>
        <translation>Точка камеры.Смещение X точки камеры</translation>
    </message>
    <message>
        <source>Camera Pt.Camera Pt Y Offset</source>
        <translation>Точка камеры.Смещение Y точки камеры</translation>
    </message>
    <message>
        <source>Camera Pt.Camera Pt Z Offset</source>
        <translation>Точка камеры.Смещение Z точки камеры</translation>
    </message>
    <message>
        <source>Mark Cross.Cross Width/Height</source>
        <translation>Крест метки.Ширина/высота креста</translation>
    </message>
    <message>
        <source>Mark Cross.Mark Speed</source>
        <translation>Крест метки.Скорость маркировки</translation>
    </message>
    <message>
        <source>Mark Cross.Laser Power</source>
        <translation>Крест метки.Мощность лазера</translation>
    </message>
    <message>
        <source>Size Param.Enable Stair Railing Angle Setting</source>
        <translation>Параметры размеров.Задать угол лестничного ограждения</translation>
    </message>
    <message>
        <source>Size Param.Stair Railing Angle(A)</source>
        <translation>Параметры размеров.Угол ограждения (A)</translation>
    </message>
    <message>
        <source>Size Param.Stair Width(W)</source>
        <translation>Параметры размеров.Ширина лестницы (W)</translation>
    </message>
    <message>
        <source>Size Param.Column Height(H1)</source>
        <translation>Параметры размеров.Высота стойки (H1)</translation>
    </message>
    <message>
        <source>Size Param.Montant Height(H2)</source>
        <translation>Параметры размеров.Высота балясины (H2)</translation>
    </message>
    <message>
        <source>Size Param.Surface Pipe Material Length(L)</source>
        <translation>Параметры размеров.Длина поручня (L)</translation>
    </message>
    <message>
        <source>Size Param.Both Ends Distance(M)</source>
        <translation>Параметры размеров.Расстояние между концами (M)</translation>
    </message>
    <message>
        <source>Size Param.Montant Num(N)</source>
        <translation>Параметры размеров.Число балясин (N)</translation>
    </message>
    <message>
        <source>Material Param.Crosspiece</source>
        <translation>Параметры материала.Поперечина</translation>
    </message>
    <message>
        <source>Material Param.Column</source>
        <translation>Параметры материала.Стойка</translation>
    </message>
    <message>
        <source>Material Param.Montant</source>
        <translation>Параметры материала.Балясина</translation>
    </message>
    <message>
        <source>Material Param.Surface Pipe Material</source>
        <translation>Параметры материала.Поручень</translation>
    </message>
    <message>
        <source>Crosspiece.Tube Thickness</source>
        <translation>Поперечина.Толщина стенки трубы</translation>
    </message>
    <message>
        <source>Crosspiece.Circle Radius</source>
        <translation>Поперечина.Радиус окружности</translation>
    </message>
    <message>
        <source>Crosspiece.Rect Width</source>
        <translation>Поперечина.Ширина прямоугольника</translation>
    </message>
    <message>
        <source>Crosspiece.Rect Height</source>
        <translation>Поперечина.Высота прямоугольника</translation>
    </message>
    <message>
        <source>Crosspiece.Chamfer Radius</source>
        <translation>Поперечина.Радиус скругления</translation>
    </message>
    <message>
        <source>Column.Tube Thickness</source>
        <translation>Стойка.Толщина стенки трубы</translation>
    </message>
    <message>
        <source>Column.Circle Radius</source>
        <translation>Стойка.Радиус окружности</translation>
    </message>
    <message>
        <source>Column.Rect Width</source>
        <translation>Стойка.Ширина прямоугольника</translation>
    </message>
    <message>
        <source>Column.Rect Height</source>
        <translation>Стойка.Высота прямоугольника</translation>
    </message>
    <message>
        <source>Column.Chamfer Radius</source>
        <translation>Стойка.Радиус скругления</translation>
    </message>
    <message>
        <source>Montant.Tube Thickness</source>
        <translation>Балясина.Толщина стенки трубы</translation>
    </message>
    <message>
        <source>Montant.Circle Radius</source>
        <translation>Балясина.Радиус окружности</translation>
    </message>
    <message>
        <source>Montant.Rect Width</source>
        <translation>Балясина.Ширина прямоугольника</translation>
    </message>
    <message>
        <source>Montant.Rect Height</source>
        <translation>Балясина.Высота прямоугольника</translation>
    </message>
    <message>
        <source>Montant.Chamfer Radius</source>
        <translation>Балясина.Радиус скругления</translation>
    </message>
    <message>
        <source>Surface Pipe Material.Tube Thickness</source>
        <translation>Поручень.Толщина стенки трубы</translation>
    </message>
    <message>
        <source>Surface Pipe Material.Circle Radius</source>
        <translation>Поручень.Радиус окружности</translation>
    </message>
    <message>
        <source>Surface Pipe Material.Rect Width</source>
        <translation>Поручень.Ширина прямоугольника</translation>
    </message>
    <message>
        <source>Surface Pipe Material.Rect Height</source>
        <translation>Поручень.Высота прямоугольника</translation>
    </message>
    <message>
        <source>Surface Pipe Material.Chamfer Radius</source>
        <translation>Поручень.Радиус скругления</translation>
    </message>
    <message>
        <source>Sampling Interval</source>
        <translation>Интервал выборки</translation>
    </message>
    <message>
        <source>mm/s</source>
        <translation>мм/с</translation>
    </message>
    <message>
        <source>m/min</source>
        <translation>м/мин</translation>
    </message>
    <message>
        <source>°/s</source>
        <translation>°/с</translation>
    </message>
    <message>
        <source>round/min</source>
        <translation>об/мин</translation>
    </message>
    <message>
        <source>mm/s2</source>
        <translation>мм/с2</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>pulse/°</source>
        <translation>имп/°</translation>
    </message>
    <message>
        <source>pulse/round</source>
        <translation>имп/об</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Воздух</translation>
    </message>
    <message>
        <source>O2</source>
        <translation>O2</translation>
    </message>
    <message>
        <source>N2</source>
        <translation>N2</translation>
    </message>
    <message>
        <source>High Air</source>
        <translation>Воздух высокого давления</translation>
    </message>
    <message>
        <source>High O2</source>
        <translation>O2 высокого давления</translation>
    </message>
    <message>
        <source>High N2</source>
        <translation>N2 высокого давления</translation>
    </message>
    <message>
        <source>Mark Pt 1</source>
        <translation>Точка метки 1</translation>
    </message>
    <message>
        <source>Mark Pt 2</source>
        <translation>Точка метки 2</translation>
    </message>
    <message>
        <source>Mark Pt 3</source>
        <translation>Точка метки 3</translation>
    </message>
    <message>
        <source>Mark Pt 4</source>
        <translation>Точка метки 4</translation>
    </message>
    <message>
        <source>Mark Pt 5</source>
        <translation>Точка метки 5</translation>
    </message>
    <message>
        <source>Mark Pt 6</source>
        <translation>Точка метки 6</translation>
    </message>
    <message>
        <source>Current Mark Pt</source>
        <translation>Текущая точка метки</translation>
    </message>
    <message>
        <source>File Counting Mode</source>
        <translation>Подсчёт по файлам</translation>
    </message>
    <message>
        <source>Part Counting mode</source>
        <translation>Подсчёт по деталям</translation>
    </message>
    <message>
        <source>Mian Chuck Entad Clip</source>
        <translation>Внутренний зажим</translation>
    </message>
    <message>
        <source>Mian Chuck External Support</source>
        <translation>Внешний зажим</translation>
    </message>
    <message>
        <source>Processing Pause</source>
        <translation>Приостановить обработку</translation>
    </message>
    <message>
        <source>Processing Stop</source>
        <translation>Остановить обработку</translation>
    </message>
    <message>
        <source>Do Nothing</source>
        <translation>Ничего не делать</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Линейный</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Плавный</translation>
    </message>
    <message>
        <source>Main Chuck</source>
        <translation>Главный патрон</translation>
    </message>
    <message>
        <source>Middle Chuck</source>
        <translation>Средний патрон</translation>
    </message>
    <message>
        <source>Tail Chuck</source>
        <translation>Задний патрон</translation>
    </message>
    <message>
        <source>Aux Clutch</source>
        <translation>Вспомогательный захват</translation>
    </message>
    <message>
        <source>Flip Clutch</source>
        <translation>Захват переворота</translation>
    </message>
    <message>
        <source>Direct Cut</source>
        <translation>Прямая резка</translation>
    </message>
    <message>
        <source>Pierce 1</source>
        <translation>Пробивка 1</translation>
    </message>
    <message>
        <source>Pierce 2</source>
        <translation>Пробивка 2</translation>
    </message>
    <message>
        <source>Pierce 3</source>
        <translation>Пробивка 3</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>Before Start Process</source>
        <translation>Перед началом обработки</translation>
    </message>
    <message>
        <source>After Process Done</source>
        <translation>После окончания обработки</translation>
    </message>
    <message>
        <source>After Process Paused</source>
        <translation>После паузы обработки</translation>
    </message>
    <message>
        <source>Custom PLC Process</source>
        <translation>Пользовательский процесс PLC</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y1</source>
        <translation>Y1</translation>
    </message>
    <message>
        <source>B2/Z/V</source>
        <translation>B2/Z/V</translation>
    </message>
    <message>
        <source>B1</source>
        <translation>B1</translation>
    </message>
    <message>
        <source>B3</source>
        <translation>B3</translation>
    </message>
    <message>
        <source>Y2</source>
        <translation>Y2</translation>
    </message>
    <message>
        <source>Y3</source>
        <translation>Y3</translation>
    </message>
    <message>
        <source>Ext-U</source>
        <translation>Ext-U</translation>
    </message>
    <message>
        <source>Ext-V</source>
        <translation>Ext-V</translation>
    </message>
    <message>
        <source>Ext-W</source>
        <translation>Ext-W</translation>
    </message>
    <message>
        <source>Holder 1</source>
        <translation>Опора 1</translation>
    </message>
    <message>
        <source>Holder 2</source>
        <translation>Опора 2</translation>
    </message>
    <message>
        <source>Holder 3</source>
        <translation>Опора 3</translation>
    </message>
    <message>
        <source>Wait Indicator</source>
        <translation>Индикатор ожидания</translation>
    </message>
    <message>
        <source>Running Indicator</source>
        <translation>Индикатор работы</translation>
    </message>
    <message>
        <source>Warning Indicator</source>
        <translation>Индикатор аварии</translation>
    </message>
    <message>
        <source>Warning Ring</source>
        <translation>Звуковой сигнал аварии</translation>
    </message>
    <message>
        <source>Laser Gate</source>
        <translation>Затвор лазера</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Лазер</translation>
    </message>
    <message>
        <source>Red Light</source>
        <translation>Красный луч</translation>
    </message>
    <message>
        <source>Air DA Power</source>
        <translation>Питание DA воздуха</translation>
    </message>
    <message>
        <source>O2 DA Power</source>
        <translation>Питание DA O2</translation>
    </message>
    <message>
        <source>N2 DA Power</source>
        <translation>Питание DA N2</translation>
    </message>
    <message>
        <source>Self-Lubricate</source>
        <translation>Автосмазка</translation>
    </message>
    <message>
        <source>System Start Auto Open</source>
        <translation>Включение при запуске системы</translation>
    </message>
    <message>
        <source>After Process Done Output</source>
        <translation>Выход окончания обработки</translation>
    </message>
    <message>
        <source>Protect Gas</source>
        <translation>Защитный газ</translation>
    </message>
    <message>
        <source>Emergency Stop</source>
        <translation>Аварийный останов</translation>
    </message>
    <message>
        <source>Zero Tail Mode Start</source>
        <translation>Запуск режима нулевого хвоста</translation>
    </message>
    <message>
        <source>Zero Tail Mode Safe Check</source>
        <translation>Контроль безопасности режима нулевого хвоста</translation>
    </message>
    <message>
        <source>Gas Warn</source>
        <translation>Авария газа</translation>
    </message>
    <message>
        <source>Low Gas Warn</source>
        <translation>Авария низкого давления газа</translation>
    </message>
    <message>
        <source>High Gas Warn</source>
        <translation>Авария высокого давления газа</translation>
    </message>
    <message>
        <source>Air Warn</source>
        <translation>Авария воздуха</translation>
    </message>
    <message>
        <source>O2 Warn</source>
        <translation>Авария O2</translation>
    </message>
    <message>
        <source>N2 Warn</source>
        <translation>Авария N2</translation>
    </message>
    <message>
        <source>High Air Warn</source>
        <translation>Авария воздуха высокого давления</translation>
    </message>
    <message>
        <source>High O2 Warn</source>
        <translation>Авария O2 высокого давления</translation>
    </message>
    <message>
        <source>High N2 Warn</source>
        <translation>Авария N2 высокого давления</translation>
    </message>
    <message>
        <source>Start Manu</source>
        <translation>Пуск вручную</translation>
    </message>
    <message>
        <source>Pause Manu</source>
        <translation>Пауза вручную</translation>
    </message>
    <message>
        <source>Stop Manu</source>
        <translation>Стоп вручную</translation>
    </message>
    <message>
        <source>Main Chuck Clamp</source>
        <translation>Зажим главного патрона</translation>
    </message>
    <message>
        <source>Main Chuck Loose</source>
        <translation>Разжим главного патрона</translation>
    </message>
    <message>
        <source>Mid Chuck Clamp</source>
        <translation>Зажать средний патрон</translation>
    </message>
    <message>
        <source>Mid Chuck Loose</source>
        <translation>Разжать средний патрон</translation>
    </message>
    <message>
        <source>Tail Chuck Clamp</source>
        <translation>Зажим заднего патрона</translation>
    </message>
    <message>
        <source>Tail Chuck Loose</source>
        <translation>Разжим заднего патрона</translation>
    </message>
    <message>
        <source>Aux Clutch Clamp</source>
        <translation>Зажать вспомогательный захват</translation>
    </message>
    <message>
        <source>Aux Clutch Loose</source>
        <translation>Разжать вспомогательный захват</translation>
    </message>
    <message>
        <source>Switch Normal Mode</source>
        <translation>Перейти в обычный режим</translation>
    </message>
    <message>
        <source>Switch Tail Mode</source>
        <translation>Перейти в режим хвоста</translation>
    </message>
    <message>
        <source>Seek Tube Head</source>
        <translation>Поиск торца трубы</translation>
    </message>
    <message>
        <source>Basic Load Tube</source>
        <translation>Базовая загрузка трубы</translation>
    </message>
    <message>
        <source>Seek Weld Seam</source>
        <translation>Поиск сварного шва</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>The import part&apos;s shape type is not valid</source>
        <translation>Тип формы импортируемой детали недопустим</translation>
    </message>
    <message>
        <source>The import part&apos;s file read failure</source>
        <translation>Не удалось прочитать файл импортируемой детали</translation>
    </message>
    <message>
        <source>The import part&apos;s tube type is not match</source>
        <translation>Тип трубы импортируемой детали не совпадает</translation>
    </message>
    <message>
        <source>The import part&apos;s width is not match</source>
        <translation>Ширина импортируемой детали не совпадает</translation>
    </message>
    <message>
        <source>The import part&apos;s height is not match</source>
        <translation>Высота импортируемой детали не совпадает</translation>
    </message>
    <message>
        <source>The import part&apos;s radius is not match</source>
        <translation>Радиус импортируемой детали не совпадает</translation>
    </message>
    <message>
        <source>Normal Axis</source>
        <translation>Обычная ось</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Normal On</source>
        <translation>Нормально разомкнутый</translation>
    </message>
    <message>
        <source>Normal Off</source>
        <translation>Нормально замкнутый</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Отрицательный</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Положительный</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Ноль</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Концевик</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>PRXAtlasNB/NA</source>
        <translation>PRXAtlasNB/NA</translation>
    </message>
    <message>
        <source>Luma</source>
        <translation>Luma</translation>
    </message>
    <message>
        <source>LumaP</source>
        <translation>LumaP</translation>
    </message>
    <message>
        <source>Cobalt</source>
        <translation>Cobalt</translation>
    </message>
    <message>
        <source>Enable Follow</source>
        <translation>Включить слежение</translation>
    </message>
    <message>
        <source>Disable Follow</source>
        <translation>Отключить слежение</translation>
    </message>
    <message>
        <source>PRX Serial</source>
        <translation>Последовательный порт PRX</translation>
    </message>
    <message>
        <source>PRXCobalt-A</source>
        <translation>PRXCobalt-A</translation>
    </message>
    <message>
        <source>IO</source>
        <translation>Входы/выходы</translation>
    </message>
    <message>
        <source>PC Serial</source>
        <translation>Последовательный порт ПК</translation>
    </message>
    <message>
        <source>Raycus</source>
        <translation>Raycus</translation>
    </message>
    <message>
        <source>IPG</source>
        <translation>IPG</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Разное</translation>
    </message>
    <message>
        <source>DA1</source>
        <translation>DA1</translation>
    </message>
    <message>
        <source>DA2</source>
        <translation>DA2</translation>
    </message>
    <message>
        <source>0-5V</source>
        <translation>0-5V</translation>
    </message>
    <message>
        <source>0-10V</source>
        <translation>0-10V</translation>
    </message>
    <message>
        <source>0-4V</source>
        <translation>0-4V</translation>
    </message>
    <message>
        <source>COM1</source>
        <translation>COM1</translation>
    </message>
    <message>
        <source>COM2</source>
        <translation>COM2</translation>
    </message>
    <message>
        <source>COM3</source>
        <translation>COM3</translation>
    </message>
    <message>
        <source>COM4</source>
        <translation>COM4</translation>
    </message>
    <message>
        <source>COM5</source>
        <translation>COM5</translation>
    </message>
    <message>
        <source>COM6</source>
        <translation>COM6</translation>
    </message>
    <message>
        <source>COM7</source>
        <translation>COM7</translation>
    </message>
    <message>
        <source>COM8</source>
        <translation>COM8</translation>
    </message>
    <message>
        <source>COM9</source>
        <translation>COM9</translation>
    </message>
    <message>
        <source>中文简体</source>
        <translation>中文简体</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>русский</source>
        <translation>русский</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Тёмная</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>No Check</source>
        <translation>Без проверки</translation>
    </message>
    <message>
        <source>Rising Edge</source>
        <translation>Передний фронт</translation>
    </message>
    <message>
        <source>Falling Edge</source>
        <translation>Задний фронт</translation>
    </message>
    <message>
        <source>X Axis</source>
        <translation>Ось X</translation>
    </message>
    <message>
        <source>Y Axis</source>
        <translation>Ось Y</translation>
    </message>
    <message>
        <source>Z Axis</source>
        <translation>Ось Z</translation>
    </message>
    <message>
        <source>B Axis</source>
        <translation>Ось B</translation>
    </message>
    <message>
        <source>One Chuck</source>
        <translation>Один патрон</translation>
    </message>
    <message>
        <source>Two Chuck</source>
        <translation>Два патрона</translation>
    </message>
    <message>
        <source>Three Chuck Cutter Move</source>
        <translation>Три патрона, подвижная головка</translation>
    </message>
    <message>
        <source>One Chuck Three Axes Auto Feed</source>
        <translation>Один патрон, три оси, автоподача</translation>
    </message>
    <message>
        <source>One Chuck Six Axes</source>
        <translation>Один патрон, шесть осей</translation>
    </message>
    <message>
        <source>Two Chuck Middle Chuck Move</source>
        <translation>Два патрона, подвижный средний патрон</translation>
    </message>
    <message>
        <source>Three Chuck Middle Chuck Move</source>
        <translation>Три патрона, подвижный средний патрон</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Ось</translation>
    </message>
    <message>
        <source>Timeout Warning</source>
        <translation>Авария по тайм-ауту</translation>
    </message>
    <message>
        <source>Timeout Error</source>
        <translation>Ошибка по тайм-ауту</translation>
    </message>
    <message>
        <source>Home Pt</source>
        <translation>Нулевая точка</translation>
    </message>
    <message>
        <source>Mark Pt</source>
        <translation>Точка метки</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Фиксированный</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Плавающий</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Прямая</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Дуга</translation>
    </message>
    <message>
        <source>Lower Left</source>
        <translation>Слева внизу</translation>
    </message>
    <message>
        <source>Lower Right</source>
        <translation>Справа внизу</translation>
    </message>
    <message>
        <source>Upper Left</source>
        <translation>Слева вверху</translation>
    </message>
    <message>
        <source>Upper Right</source>
        <translation>Справа вверху</translation>
    </message>
    <message>
        <source>Contour Distance</source>
        <translation>Расстояние между контурами</translation>
    </message>
    <message>
        <source>Contour Offset</source>
        <translation>Смещение контура</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Normal </source>
        <translation>Обычный </translation>
    </message>
    <message>
        <source>L-U-H</source>
        <translation>L-U-H</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Вращение</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Особый</translation>
    </message>
    <message>
        <source>Inner</source>
        <translation>Внутренний</translation>
    </message>
    <message>
        <source>Outer</source>
        <translation>Внешний</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>Trivial</source>
        <translation>Простой</translation>
    </message>
    <message>
        <source>Circularity Test</source>
        <translation>Проверка круглости</translation>
    </message>
    <message>
        <source>Rectangular Test</source>
        <translation>Проверка прямоугольника</translation>
    </message>
    <message>
        <source>Round Tube Wrapping Test</source>
        <translation>Проверка обёртывания круглой трубы</translation>
    </message>
    <message>
        <source>Y Negative</source>
        <translation>Y минус</translation>
    </message>
    <message>
        <source>Y Positive</source>
        <translation>Y плюс</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжение</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Авария</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Y1 Axis</source>
        <translation>Ось Y1</translation>
    </message>
    <message>
        <source>B2/Z/V Axis</source>
        <translation>Ось B2/Z/V</translation>
    </message>
    <message>
        <source>B1 Axis</source>
        <translation>Ось B1</translation>
    </message>
    <message>
        <source>B3 Axis</source>
        <translation>Ось B3</translation>
    </message>
    <message>
        <source>Y2 Axis</source>
        <translation>Ось Y2</translation>
    </message>
    <message>
        <source>Y3 Axis</source>
        <translation>Ось Y3</translation>
    </message>
    <message>
        <source>Ext Axis 1</source>
        <translation>Доп. ось 1</translation>
    </message>
    <message>
        <source>Ext Axis 2</source>
        <translation>Доп. ось 2</translation>
    </message>
    <message>
        <source>Ext Axis 3</source>
        <translation>Доп. ось 3</translation>
    </message>
    <message>
        <source>Ext Axis 4</source>
        <translation>Доп. ось 4</translation>
    </message>
    <message>
        <source>X Direction</source>
        <translation>Направление X</translation>
    </message>
    <message>
        <source>Y Direction</source>
        <translation>Направление Y</translation>
    </message>
    <message>
        <source>Angle Direction</source>
        <translation>Угловое направление</translation>
    </message>
    <message>
        <source>Fixed Width</source>
        <translation>Фиксированная ширина</translation>
    </message>
    <message>
        <source>Fixed Height</source>
        <translation>Фиксированная высота</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>По часовой стрелке</translation>
    </message>
    <message>
        <source>Anticlockwise</source>
        <translation>Против часовой стрелки</translation>
    </message>
    <message>
        <source>Double Drive</source>
        <translation>Двойной привод</translation>
    </message>
    <message>
        <source>B1 Axis Single</source>
        <translation>Только ось B1</translation>
    </message>
    <message>
        <source>B2 Axis Single</source>
        <translation>Только ось B2</translation>
    </message>
    <message>
        <source>100 ms</source>
        <translation>100 мс</translation>
    </message>
    <message>
        <source>500 ms</source>
        <translation>500 мс</translation>
    </message>
    <message>
        <source>Panasonic</source>
        <translation>Panasonic</translation>
    </message>
    <message>
        <source>Delta</source>
        <translation>Delta</translation>
    </message>
    <message>
        <source>Yaskawa</source>
        <translation>Yaskawa</translation>
    </message>
    <message>
        <source>Inovance</source>
        <translation>Inovance</translation>
    </message>
    <message>
        <source>Up NO Down NO</source>
        <translation>Верх НР, низ НР</translation>
    </message>
    <message>
        <source>Up NC Down NO</source>
        <translation>Верх НЗ, низ НР</translation>
    </message>
    <message>
        <source>Up NO Down NC</source>
        <translation>Верх НР, низ НЗ</translation>
    </message>
    <message>
        <source>Up NC Down NC</source>
        <translation>Верх НЗ, низ НЗ</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Test Mode 1</source>
        <translation>Тестовый режим 1</translation>
    </message>
    <message>
        <source>Test Mode 2</source>
        <translation>Тестовый режим 2</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандартный</translation>
    </message>
    <message>
        <source>Circle Fix Height Cut</source>
        <translation>Резка круглой трубы на постоянной высоте</translation>
    </message>
    <message>
        <source>Thin Plates Vibration Restrain</source>
        <translation>Подавление вибраций тонкого листа</translation>
    </message>
    <message>
        <source>Thick Plates Vibration Restrain</source>
        <translation>Подавление вибраций толстого листа</translation>
    </message>
    <message>
        <source>The file %1 is damaged: %2 values fell back to their defaults. The file as it was found is kept as %3</source>
        <translation>Файл %1 повреждён: %2 значений возвращены к значениям по умолчанию. Исходный файл сохранён как %3</translation>
    </message>
    <message>
        <source>%1 in the file %2: %3 lies outside its range and is set to %4</source>
        <translation>%1 в файле %2: %3 вне допустимого диапазона, установлено %4</translation>
    </message>
    <message>
        <source>The custom PLC groups of the file %1 can not be read: no custom PLC group is loaded</source>
        <translation>Не удалось прочитать пользовательские группы PLC из файла %1: ни одна группа не загружена</translation>
    </message>
    <message>
        <source>Custom PLC Info Valid</source>
        <translation>Данные пользовательского PLC действительны</translation>
    </message>
    <message>
        <source>PLC Info Valid</source>
        <translation>Данные PLC действительны</translation>
    </message>
    <message>
        <source>DI State</source>
        <translation>Состояние DI</translation>
    </message>
    <message>
        <source>Fifo Status</source>
        <translation>Состояние Fifo</translation>
    </message>
    <message>
        <source>X Axis Pulse</source>
        <translation>Импульсы оси X</translation>
    </message>
    <message>
        <source>Y Axis Pulse</source>
        <translation>Импульсы оси Y</translation>
    </message>
    <message>
        <source>B2 Axis Pulse</source>
        <translation>Импульсы оси B2</translation>
    </message>
    <message>
        <source>B1 Axis Pulse</source>
        <translation>Импульсы оси B1</translation>
    </message>
    <message>
        <source>X Axis Encoder</source>
        <translation>Энкодер оси X</translation>
    </message>
    <message>
        <source>Y Axis Encoder</source>
        <translation>Энкодер оси Y</translation>
    </message>
    <message>
        <source>B2 Axis Encoder</source>
        <translation>Энкодер оси B2</translation>
    </message>
    <message>
        <source>B1 Axis Encoder</source>
        <translation>Энкодер оси B1</translation>
    </message>
    <message>
        <source>FPGA Fifo Space</source>
        <translation>Свободно в Fifo FPGA</translation>
    </message>
    <message>
        <source>Fifo Capacity</source>
        <translation>Ёмкость Fifo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>USB Joystick State</source>
        <translation>Состояние USB-джойстика</translation>
    </message>
    <message>
        <source>X Axis Stop Pulse</source>
        <translation>Импульсы останова оси X</translation>
    </message>
    <message>
        <source>Y Axis Stop Pulse</source>
        <translation>Импульсы останова оси Y</translation>
    </message>
    <message>
        <source>B2 Axis Stop Pulse</source>
        <translation>Импульсы останова оси B2</translation>
    </message>
    <message>
        <source>B1 Axis Stop Pulse</source>
        <translation>Импульсы останова оси B1</translation>
    </message>
    <message>
        <source>Encoder Fifo Number</source>
        <translation>Число Fifo энкодера</translation>
    </message>
    <message>
        <source>DO State</source>
        <translation>Состояние DO</translation>
    </message>
    <message>
        <source>Fifo Last Run Cmd</source>
        <translation>Последняя команда Fifo</translation>
    </message>
    <message>
        <source>Raycus Laser Warning State</source>
        <translation>Состояние аварий лазера Raycus</translation>
    </message>
    <message>
        <source>Fifo Stop Space</source>
        <translation>Резерв останова Fifo</translation>
    </message>
    <message>
        <source>X Axis Current Speed</source>
        <translation>Текущая скорость оси X</translation>
    </message>
    <message>
        <source>Y Axis Current Speed</source>
        <translation>Текущая скорость оси Y</translation>
    </message>
    <message>
        <source>B2 Axis Current Speed</source>
        <translation>Текущая скорость оси B2</translation>
    </message>
    <message>
        <source>B1 Axis Current Speed</source>
        <translation>Текущая скорость оси B1</translation>
    </message>
    <message>
        <source>Flycut Fifo Space</source>
        <translation>Свободно в Fifo резки на лету</translation>
    </message>
    <message>
        <source>Flycut Enabled</source>
        <translation>Резка на лету включена</translation>
    </message>
    <message>
        <source>Flycut Fifo Capacity</source>
        <translation>Ёмкость Fifo резки на лету</translation>
    </message>
    <message>
        <source>Joystick Address High 4</source>
        <translation>Адрес джойстика, старшие 4</translation>
    </message>
    <message>
        <source>Joystick Address Mid 4</source>
        <translation>Адрес джойстика, средние 4</translation>
    </message>
    <message>
        <source>Joystick Address Low 4</source>
        <translation>Адрес джойстика, младшие 4</translation>
    </message>
    <message>
        <source>Joystick Real Time Key</source>
        <translation>Текущая клавиша джойстика</translation>
    </message>
    <message>
        <source>Joystick Match Key</source>
        <translation>Клавиша сопряжения джойстика</translation>
    </message>
    <message>
        <source>USB Address High 4</source>
        <translation>Адрес USB, старшие 4</translation>
    </message>
    <message>
        <source>USB Address Low 4</source>
        <translation>Адрес USB, младшие 4</translation>
    </message>
    <message>
        <source>Current Contour Index</source>
        <translation>Номер текущего контура</translation>
    </message>
    <message>
        <source>Current Item Index</source>
        <translation>Номер текущего элемента</translation>
    </message>
    <message>
        <source>Fifo Command Flag</source>
        <translation>Флаг команды Fifo</translation>
    </message>
    <message>
        <source>DO Output Control</source>
        <translation>Управление выходами DO</translation>
    </message>
    <message>
        <source>DA1 Value</source>
        <translation>Значение DA1</translation>
    </message>
    <message>
        <source>DA2 Value</source>
        <translation>Значение DA2</translation>
    </message>
    <message>
        <source>Z Signal Go Origin Para</source>
        <translation>Параметр выхода в ноль по сигналу Z</translation>
    </message>
    <message>
        <source>Dual Driver Para</source>
        <translation>Параметр двойного привода</translation>
    </message>
    <message>
        <source>Dual Driver Tolerance</source>
        <translation>Допуск двойного привода</translation>
    </message>
    <message>
        <source>Dual Driver Tolerance Time</source>
        <translation>Время допуска двойного привода</translation>
    </message>
    <message>
        <source>Enable Flag 1 Para</source>
        <translation>Параметр флага включения 1</translation>
    </message>
    <message>
        <source>Enable Flag 2 Para</source>
        <translation>Параметр флага включения 2</translation>
    </message>
    <message>
        <source>Axis Limit Type Para</source>
        <translation>Параметр типа концевиков</translation>
    </message>
    <message>
        <source>X Axis Positive Soft Limit</source>
        <translation>Положительный программный предел X</translation>
    </message>
    <message>
        <source>X Axis Negative Soft Limit</source>
        <translation>Отрицательный программный предел X</translation>
    </message>
    <message>
        <source>Y Axis Positive Soft Limit</source>
        <translation>Положительный программный предел Y</translation>
    </message>
    <message>
        <source>Y Axis Negative Soft Limit</source>
        <translation>Отрицательный программный предел Y</translation>
    </message>
    <message>
        <source>B2 Axis Positive Soft Limit</source>
        <translation>Положительный программный предел B2</translation>
    </message>
    <message>
        <source>B2 Axis Negative Soft Limit</source>
        <translation>Отрицательный программный предел B2</translation>
    </message>
    <message>
        <source>B1 Axis Positive Soft Limit</source>
        <translation>Положительный программный предел B1</translation>
    </message>
    <message>
        <source>B1 Axis Negative Soft Limit</source>
        <translation>Отрицательный программный предел B1</translation>
    </message>
    <message>
        <source>Servo Enabled Output</source>
        <translation>Выход включения сервопривода</translation>
    </message>
    <message>
        <source>Emergency Stop DI Port</source>
        <translation>Порт DI аварийного останова</translation>
    </message>
    <message>
        <source>Soft Emergency Stop Flag</source>
        <translation>Флаг программного аварийного останова</translation>
    </message>
    <message>
        <source>Safe Stop Dcceleration</source>
        <translation>Замедление безопасного останова</translation>
    </message>
    <message>
        <source>Safe Stop Jerk</source>
        <translation>Рывок безопасного останова</translation>
    </message>
    <message>
        <source>Axis Config Para</source>
        <translation>Параметр конфигурации осей</translation>
    </message>
    <message>
        <source>Safe Stop Factor</source>
        <translation>Коэффициент безопасного останова</translation>
    </message>
    <message>
        <source>Network Timeout</source>
        <translation>Тайм-аут сети</translation>
    </message>
    <message>
        <source>Network IP Address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Network Subnet Mask</source>
        <translation>Маска подсети</translation>
    </message>
    <message>
        <source>Network Default Gateway</source>
        <translation>Шлюз по умолчанию</translation>
    </message>
    <message>
        <source>Serial Port Baud Rate</source>
        <translation>Скорость последовательного порта</translation>
    </message>
    <message>
        <source>Laser Type</source>
        <translation>Тип лазера</translation>
    </message>
    <message>
        <source>DA1 Adjust Value</source>
        <translation>Поправка DA1</translation>
    </message>
    <message>
        <source>DA2 Adjust Value</source>
        <translation>Поправка DA2</translation>
    </message>
    <message>
        <source>PWM Output Enabled</source>
        <translation>Выход ШИМ включён</translation>
    </message>
    <message>
        <source>Flycut Encoder Check Tolerance</source>
        <translation>Допуск энкодера при резке на лету</translation>
    </message>
    <message>
        <source>AD Adjust Value</source>
        <translation>Поправка AD</translation>
    </message>
    <message>
        <source>PRXAtlas Hardware Version</source>
        <translation>Аппаратная версия PRXAtlas</translation>
    </message>
    <message>
        <source>Joystick Match Address High 4</source>
        <translation>Адрес сопряжения, старшие 4</translation>
    </message>
    <message>
        <source>Joystick Match Address Mid 4</source>
        <translation>Адрес сопряжения, средние 4</translation>
    </message>
    <message>
        <source>Joystick Match Address Low 4</source>
        <translation>Адрес сопряжения, младшие 4</translation>
    </message>
    <message>
        <source>HVT Serial Port Baud Rate</source>
        <translation>Скорость порта следящей системы</translation>
    </message>
    <message>
        <source>Output In/Out Control Flag</source>
        <translation>Флаг внутреннего/внешнего управления выходами</translation>
    </message>
    <message>
        <source>USB Match Address High 4</source>
        <translation>Адрес сопряжения USB, старшие 4</translation>
    </message>
    <message>
        <source>USB Match Address Low 4</source>
        <translation>Адрес сопряжения USB, младшие 4</translation>
    </message>
    <message>
        <source>X Axis PC Send Pulse</source>
        <translation>Импульсы ПК оси X</translation>
    </message>
    <message>
        <source>Y Axis PC Send Pulse</source>
        <translation>Импульсы ПК оси Y</translation>
    </message>
    <message>
        <source>B2 Axis PC Send Pulse</source>
        <translation>Импульсы ПК оси B2</translation>
    </message>
    <message>
        <source>B1 Axis PC Send Pulse</source>
        <translation>Импульсы ПК оси B1</translation>
    </message>
    <message>
        <source>Fifo Alarm Number</source>
        <translation>Число аварий Fifo</translation>
    </message>
    <message>
        <source>DO Mask</source>
        <translation>Маска DO</translation>
    </message>
    <message>
        <source>X Axis Pulse Offset</source>
        <translation>Смещение импульсов оси X</translation>
    </message>
    <message>
        <source>Y Axis Pulse Offset</source>
        <translation>Смещение импульсов оси Y</translation>
    </message>
    <message>
        <source>B2 Axis Pulse Offset</source>
        <translation>Смещение импульсов оси B2</translation>
    </message>
    <message>
        <source>B1 Axis Pulse Offset</source>
        <translation>Смещение импульсов оси B1</translation>
    </message>
    <message>
        <source>DA Internal Control Flag</source>
        <translation>Флаг внутреннего управления DA</translation>
    </message>
    <message>
        <source>DA Internal Voltage Range</source>
        <translation>Внутренний диапазон напряжения DA</translation>
    </message>
    <message>
        <source>RS485 Baud Rate</source>
        <translation>Скорость RS485</translation>
    </message>
    <message>
        <source>Multi Config Para</source>
        <translation>Параметр множественной конфигурации</translation>
    </message>
    <message>
        <source>Hardware Update Para</source>
        <translation>Параметр обновления оборудования</translation>
    </message>
    <message>
        <source>PWM Enabled Fifo Control Flag</source>
        <translation>Флаг управления Fifo при включённой ШИМ</translation>
    </message>
    <message>
        <source>Fifo Protocol Version Flag</source>
        <translation>Флаг версии протокола Fifo</translation>
    </message>
    <message>
        <source>DI1 Filter Time</source>
        <translation>Время фильтра DI1</translation>
    </message>
    <message>
        <source>DI2 Filter Time</source>
        <translation>Время фильтра DI2</translation>
    </message>
    <message>
        <source>DI3 Filter Time</source>
        <translation>Время фильтра DI3</translation>
    </message>
    <message>
        <source>DI4 Filter Time</source>
        <translation>Время фильтра DI4</translation>
    </message>
    <message>
        <source>DI5 Filter Time</source>
        <translation>Время фильтра DI5</translation>
    </message>
    <message>
        <source>DI6 Filter Time</source>
        <translation>Время фильтра DI6</translation>
    </message>
    <message>
        <source>DI7 Filter Time</source>
        <translation>Время фильтра DI7</translation>
    </message>
    <message>
        <source>DI8 Filter Time</source>
        <translation>Время фильтра DI8</translation>
    </message>
    <message>
        <source>DI9 Filter Time</source>
        <translation>Время фильтра DI9</translation>
    </message>
    <message>
        <source>DI10 Filter Time</source>
        <translation>Время фильтра DI10</translation>
    </message>
    <message>
        <source>DI11 Filter Time</source>
        <translation>Время фильтра DI11</translation>
    </message>
    <message>
        <source>DI12 Filter Time</source>
        <translation>Время фильтра DI12</translation>
    </message>
    <message>
        <source>DI13 Filter Time</source>
        <translation>Время фильтра DI13</translation>
    </message>
    <message>
        <source>DI14 Filter Time</source>
        <translation>Время фильтра DI14</translation>
    </message>
    <message>
        <source>DI15 Filter Time</source>
        <translation>Время фильтра DI15</translation>
    </message>
    <message>
        <source>DI16 Filter Time</source>
        <translation>Время фильтра DI16</translation>
    </message>
    <message>
        <source>Enable Axis 4 Times Frequency</source>
        <translation>Учетверение частоты оси</translation>
    </message>
    <message>
        <source>Axis In/Out Control Flag</source>
        <translation>Флаг внутреннего/внешнего управления осями</translation>
    </message>
    <message>
        <source>Edge Seek Flag</source>
        <translation>Флаг поиска кромки</translation>
    </message>
    <message>
        <source>X Axis Edge Seek Position</source>
        <translation>Положение поиска кромки оси X</translation>
    </message>
    <message>
        <source>Y Axis Edge Seek Position</source>
        <translation>Положение поиска кромки оси Y</translation>
    </message>
    <message>
        <source>B2 Axis Edge Seek Position</source>
        <translation>Положение поиска кромки оси B2</translation>
    </message>
    <message>
        <source>B1 Axis Edge Seek Position</source>
        <translation>Положение поиска кромки оси B1</translation>
    </message>
    <message>
        <source>DA3 Value</source>
        <translation>Значение DA3</translation>
    </message>
    <message>
        <source>Tube Curve Flag</source>
        <translation>Флаг кривой трубы</translation>
    </message>
    <message>
        <source>DA3 Adjust Value</source>
        <translation>Поправка DA3</translation>
    </message>
    <message>
        <source>X Axis Z Encoder</source>
        <translation>Энкодер Z оси X</translation>
    </message>
    <message>
        <source>Y Axis Z Encoder</source>
        <translation>Энкодер Z оси Y</translation>
    </message>
    <message>
        <source>Z Axis Z Encoder</source>
        <translation>Энкодер Z оси Z</translation>
    </message>
    <message>
        <source>W Axis Z Encoder</source>
        <translation>Энкодер Z оси W</translation>
    </message>
    <message>
        <source>Edge Seek Data Num</source>
        <translation>Число данных поиска кромки</translation>
    </message>
    <message>
        <source>A Axis Positive Limit Mapping DI Port</source>
        <translation>Порт DI положительного концевика A</translation>
    </message>
    <message>
        <source>A Axis Negative Limit Mapping DI Port</source>
        <translation>Порт DI отрицательного концевика A</translation>
    </message>
    <message>
        <source>Z Axis Positive Limit Mapping DI Port</source>
        <translation>Порт DI положительного концевика Z</translation>
    </message>
    <message>
        <source>Z Axis Negative Limit Mapping DI Port</source>
        <translation>Порт DI отрицательного концевика Z</translation>
    </message>
    <message>
        <source>Z Axis Origin Mapping DI Port</source>
        <translation>Порт DI нуля Z</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Резерв</translation>
    </message>
    <message>
        <source>Tube Curve Output</source>
        <translation>Выход кривой трубы</translation>
    </message>
    <message>
        <source>FPGA Config</source>
        <translation>Конфигурация FPGA</translation>
    </message>
    <message>
        <source>Weld Seam Seek Result</source>
        <translation>Результат поиска сварного шва</translation>
    </message>
    <message>
        <source>Axis Pulse Position</source>
        <translation>Положение оси в импульсах</translation>
    </message>
    <message>
        <source>Axis Encoder Position</source>
        <translation>Положение энкодера оси</translation>
    </message>
    <message>
        <source>Axis Current Speed</source>
        <translation>Текущая скорость оси</translation>
    </message>
    <message>
        <source>Follow Time</source>
        <translation>Время слежения</translation>
    </message>
    <message>
        <source>Button State</source>
        <translation>Состояние кнопок</translation>
    </message>
    <message>
        <source>Follow Error</source>
        <translation>Ошибка слежения</translation>
    </message>
    <message>
        <source>Follow Lib Version</source>
        <translation>Версия библиотеки слежения</translation>
    </message>
    <message>
        <source>Servo Position</source>
        <translation>Положение сервопривода</translation>
    </message>
    <message>
        <source>Real Time Speed</source>
        <translation>Текущая скорость</translation>
    </message>
    <message>
        <source>Command Position</source>
        <translation>Заданное положение</translation>
    </message>
    <message>
        <source>DA Output</source>
        <translation>Выход DA</translation>
    </message>
    <message>
        <source>Output Speed</source>
        <translation>Выходная скорость</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Current Soft Negative Limit</source>
        <translation>Текущий отрицательный программный предел</translation>
    </message>
    <message>
        <source>Curve Fifo Rest Number</source>
        <translation>Остаток Fifo кривых</translation>
    </message>
    <message>
        <source>Edge Seek Data Number</source>
        <translation>Число данных поиска кромки</translation>
    </message>
    <message>
        <source>DXF %1 left out, it cannot be drawn: %2</source>
        <translation>DXF: %1 пропущен, его нельзя нарисовать: %2</translation>
    </message>
    <message>
        <source>DXF file refused: %1</source>
        <translation>Файл DXF отклонён: %1</translation>
    </message>
    <message>
        <source>DXF file could not be parsed: %1</source>
        <translation>Не удалось разобрать файл DXF: %1</translation>
    </message>
    <message>
        <source>DXF drawing refused: the insert of block &quot;%1&quot; nests inserts deeper than %2 levels</source>
        <translation>Чертёж DXF отклонён: вставка блока «%1» вложена глубже %2 уровней</translation>
    </message>
    <message>
        <source>DXF drawing refused: the insert of block &quot;%1&quot; would make more than the %2 edges a part can have</source>
        <translation>Чертёж DXF отклонён: вставка блока «%1» превысит %2 рёбер, допустимых для детали</translation>
    </message>
    <message>
        <source>The shape reader gave back a damaged answer.</source>
        <translation>Программа чтения форм вернула повреждённый ответ.</translation>
    </message>
    <message>
        <source>DXF file could not be read to its end: %1</source>
        <translation>Файл DXF не удалось прочитать до конца: %1</translation>
    </message>
    <message>
        <source>DXF file holds nothing to cut: %1</source>
        <translation>В файле DXF нечего резать: %1</translation>
    </message>
    <message>
        <source>DXF file holds a NUL byte on line %1</source>
        <translation>Файл DXF содержит байт NUL в строке %1</translation>
    </message>
    <message>
        <source>DXF file has a line too long to read: line %1</source>
        <translation>В файле DXF слишком длинная строка: строка %1</translation>
    </message>
    <message>
        <source>DXF file has a group code that is no number: line %1</source>
        <translation>В файле DXF код группы не является числом: строка %1</translation>
    </message>
    <message>
        <source>DXF file states more items than it holds: line %1</source>
        <translation>Файл DXF объявляет больше элементов, чем содержит: строка %1</translation>
    </message>
    <message>
        <source>DXF file has a bulge before any vertex: line %1</source>
        <translation>В файле DXF выпуклость стоит до первой вершины: строка %1</translation>
    </message>
    <message>
        <source>it does not end with its terminate section</source>
        <translation>он не заканчивается завершающим разделом</translation>
    </message>
    <message>
        <source>its terminate record cannot be read</source>
        <translation>его завершающую запись нельзя прочитать</translation>
    </message>
    <message>
        <source>its terminate record states %1 records of section %2, the file holds %3</source>
        <translation>его завершающая запись указывает %1 записей раздела %2, а в файле %3</translation>
    </message>
    <message>
        <source>Can&apos;t read the IGES file %1: %2</source>
        <translation>Не удаётся прочитать файл IGES %1: %2</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>его нельзя открыть</translation>
    </message>
    <message>
        <source>The IGES file %1 is incomplete: %2.</source>
        <translation>Файл IGES %1 неполон: %2.</translation>
    </message>
    <message>
        <source>The IGES file %1 holds no visible shape.</source>
        <translation>Файл IGES %1 не содержит видимых форм.</translation>
    </message>
    <message>
        <source>the model is %1 mm across, and no machine holds a tube wider than %2 mm.</source>
        <translation>модель шириной %1 мм, а станок не держит трубу шире %2 мм.</translation>
    </message>
    <message>
        <source>Fail to save the IGES file %1</source>
        <translation>Не удалось сохранить файл IGES %1</translation>
    </message>
    <message>
        <source>The IGES file %1 was refused: %2</source>
        <translation>Файл IGES %1 отклонён: %2</translation>
    </message>
    <message>
        <source>can&apos;t find the block for insert</source>
        <translation>не найден блок для вставки</translation>
    </message>
    <message>
        <source>scale factor can&apos;t be 0</source>
        <translation>масштаб не может быть 0</translation>
    </message>
    <message>
        <source>block &quot;%1&quot; inserts itself, the insert is left out</source>
        <translation>блок «%1» вставляет сам себя, вставка пропущена</translation>
    </message>
    <message>
        <source>Plan failed, machine run stopped: %1</source>
        <translation>Ошибка планирования, работа станка остановлена: %1</translation>
    </message>
    <message>
        <source>Web_Server_Mode &quot;%1&quot; is none of none, json and text; no remote command server is started</source>
        <translation>Web_Server_Mode «%1» не является none, json или text; сервер удалённых команд не запущен</translation>
    </message>
    <message>
        <source>%1 machine console lines were dropped while the console was busy.</source>
        <translation>Пока консоль была занята, отброшено строк консоли станка: %1.</translation>
    </message>
    <message>
        <source>Relative Move</source>
        <translation>Относительное перемещение</translation>
    </message>
    <message>
        <source>Axis Relative Move</source>
        <translation>Относительное перемещение оси</translation>
    </message>
    <message>
        <source>Absolute Move</source>
        <translation>Абсолютное перемещение</translation>
    </message>
    <message>
        <source>Axis Absolute Move</source>
        <translation>Абсолютное перемещение оси</translation>
    </message>
    <message>
        <source>Go Origin</source>
        <translation>Выход в ноль</translation>
    </message>
    <message>
        <source>Axis Go Origin</source>
        <translation>Выход оси в ноль</translation>
    </message>
    <message>
        <source>Wait Move Done</source>
        <translation>Ждать окончания перемещения</translation>
    </message>
    <message>
        <source>Axis Wait Move Done</source>
        <translation>Ждать окончания перемещения оси</translation>
    </message>
    <message>
        <source>Return Center</source>
        <translation>Возврат в центр</translation>
    </message>
    <message>
        <source>Return Mark Pt</source>
        <translation>Возврат в точку метки</translation>
    </message>
    <message>
        <source>Change Axis</source>
        <translation>Сменить ось</translation>
    </message>
    <message>
        <source>Change Enable Axis</source>
        <translation>Сменить включённую ось</translation>
    </message>
    <message>
        <source>Open DO</source>
        <translation>Включить DO</translation>
    </message>
    <message>
        <source>Close DO</source>
        <translation>Выключить DO</translation>
    </message>
    <message>
        <source>Wait DI On</source>
        <translation>Ждать включения DI</translation>
    </message>
    <message>
        <source>Open DA</source>
        <translation>Включить DA</translation>
    </message>
    <message>
        <source>Close DA</source>
        <translation>Выключить DA</translation>
    </message>
    <message>
        <source>Open Gas</source>
        <translation>Открыть газ</translation>
    </message>
    <message>
        <source>Close Gas</source>
        <translation>Закрыть газ</translation>
    </message>
    <message>
        <source>Follow to</source>
        <translation>Слежение до</translation>
    </message>
    <message>
        <source>ZF Follow to</source>
        <translation>Слежение ZF до</translation>
    </message>
    <message>
        <source>Wait Follow Done</source>
        <translation>Ждать окончания слежения</translation>
    </message>
    <message>
        <source>Wait ZF Follow Done</source>
        <translation>Ждать окончания слежения ZF</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>ZF Move Up</source>
        <translation>ZF вверх</translation>
    </message>
    <message>
        <source>ZF Absolute Move</source>
        <translation>Абсолютное перемещение ZF</translation>
    </message>
    <message>
        <source>Wait ZF Move Done</source>
        <translation>Ждать окончания перемещения ZF</translation>
    </message>
    <message>
        <source>Open Laser Gate</source>
        <translation>Открыть затвор лазера</translation>
    </message>
    <message>
        <source>Close Laser Gate</source>
        <translation>Закрыть затвор лазера</translation>
    </message>
    <message>
        <source>Set Peak Power</source>
        <translation>Задать пиковую мощность</translation>
    </message>
    <message>
        <source>Set Laser On</source>
        <translation>Включить лазер</translation>
    </message>
    <message>
        <source>Set Laser Off</source>
        <translation>Выключить лазер</translation>
    </message>
    <message>
        <source>Clamp On</source>
        <translation>Зажать</translation>
    </message>
    <message>
        <source>Chuck Clamp On</source>
        <translation>Зажать патрон</translation>
    </message>
    <message>
        <source>Wait Clamp Done</source>
        <translation>Ждать окончания зажима</translation>
    </message>
    <message>
        <source>Wait Chuck Clamp Done</source>
        <translation>Ждать зажима патрона</translation>
    </message>
    <message>
        <source>Loose Off</source>
        <translation>Разжать</translation>
    </message>
    <message>
        <source>Chuck Loose Off</source>
        <translation>Разжать патрон</translation>
    </message>
    <message>
        <source>Wait Loose Done</source>
        <translation>Ждать окончания разжима</translation>
    </message>
    <message>
        <source>Wait Chuck Loose Done</source>
        <translation>Ждать разжима патрона</translation>
    </message>
    <message>
        <source>Lift Up</source>
        <translation>Поднять</translation>
    </message>
    <message>
        <source>Holder Lift Up</source>
        <translation>Подъём опоры</translation>
    </message>
    <message>
        <source>Wait Up Done</source>
        <translation>Ждать окончания подъёма</translation>
    </message>
    <message>
        <source>Wait Holder Lift Up Done</source>
        <translation>Ждать подъёма опоры</translation>
    </message>
    <message>
        <source>Lay Down</source>
        <translation>Опустить</translation>
    </message>
    <message>
        <source>Holder Lay Down</source>
        <translation>Опускание опоры</translation>
    </message>
    <message>
        <source>Wait Down Done</source>
        <translation>Ждать окончания опускания</translation>
    </message>
    <message>
        <source>Wait Holder Lay Down Done</source>
        <translation>Ждать опускания опоры</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Цикл</translation>
    </message>
    <message>
        <source>Start Loop</source>
        <translation>Начало цикла</translation>
    </message>
    <message>
        <source>Resume Process</source>
        <translation>Возобновить обработку</translation>
    </message>
    <message>
        <source>Enable %1 Axis</source>
        <translation>Включить ось %1</translation>
    </message>
    <message>
        <source>Wait Enable %1 Axis Done</source>
        <translation>Ждать включения оси %1</translation>
    </message>
    <message>
        <source>%1 Axis Go Origin</source>
        <translation>Ось %1 выход в ноль</translation>
    </message>
    <message>
        <source>Wait %1 Axis Go Origin Done</source>
        <translation>Ждать выхода оси %1 в ноль</translation>
    </message>
    <message>
        <source>Resume Fifo(%1)</source>
        <translation>Возобновить Fifo(%1)</translation>
    </message>
    <message>
        <source>Afer Main Chuck Loose, Y1 Axis Move To Feed Tube Offset Position %1</source>
        <translation>После разжима главного патрона ось Y1 перемещается в положение подачи %1</translation>
    </message>
    <message>
        <source>Wait Y1 Axis Move Done</source>
        <translation>Ждать окончания перемещения оси Y1</translation>
    </message>
    <message>
        <source>Return to Rotate Center B </source>
        <translation>Возврат B в центр вращения </translation>
    </message>
    <message>
        <source>Return to Rotate Center B Done</source>
        <translation>Возврат B в центр вращения выполнен</translation>
    </message>
    <message>
        <source>Return to Axis B Position Before Feed Tube </source>
        <translation>Возврат оси B в положение перед подачей </translation>
    </message>
    <message>
        <source>Return to Axis B Position Before Feed Tube Done</source>
        <translation>Ось B в положении перед подачей</translation>
    </message>
    <message>
        <source>Wait Main Chuck Loose Done</source>
        <translation>Ждать разжима главного патрона</translation>
    </message>
    <message>
        <source>VM</source>
        <translation>Виртуальная машина</translation>
    </message>
    <message>
        <source>Axis Motion</source>
        <translation>Движение осей</translation>
    </message>
    <message>
        <source>Z-Follower</source>
        <translation>Следящая система Z</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Автофокус</translation>
    </message>
    <message>
        <source>Extend Card</source>
        <translation>Плата расширения</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Газ</translation>
    </message>
    <message>
        <source>DI</source>
        <translation>DI</translation>
    </message>
    <message>
        <source>DO</source>
        <translation>DO</translation>
    </message>
    <message>
        <source>DA</source>
        <translation>ЦАП (DA)</translation>
    </message>
    <message>
        <source>Chuck</source>
        <translation>Патрон</translation>
    </message>
    <message>
        <source>Holder</source>
        <translation>Опора</translation>
    </message>
    <message>
        <source>Logic</source>
        <translation>Логика</translation>
    </message>
    <message>
        <source>Auxiliary Function</source>
        <translation>Вспомогательная функция</translation>
    </message>
    <message>
        <source>Action Command Process Failed, RtVal Is %1</source>
        <translation>Команда действия не выполнена, код возврата %1</translation>
    </message>
    <message>
        <source>Interp PLC Command Process Timeout</source>
        <translation>Тайм-аут команды PLC интерполяции</translation>
    </message>
    <message>
        <source>Interp PLC Command Process Failed, RtVal Is %1</source>
        <translation>Команда PLC интерполяции не выполнена, код возврата %1</translation>
    </message>
    <message>
        <source>Standard Cut</source>
        <translation>Стандартная резка</translation>
    </message>
    <message>
        <source>Pierce</source>
        <translation>Пробивка</translation>
    </message>
    <message>
        <source>Standard Close</source>
        <translation>Стандартное завершение</translation>
    </message>
    <message>
        <source>Find Follow Position</source>
        <translation>Поиск положения слежения</translation>
    </message>
    <message>
        <source>Find Adjust Z Position</source>
        <translation>Поиск положения подстройки Z</translation>
    </message>
    <message>
        <source>Z Move To Safe Position</source>
        <translation>Z в безопасное положение</translation>
    </message>
    <message>
        <source>Resume Interp</source>
        <translation>Возобновить интерполяцию</translation>
    </message>
    <message>
        <source>Edge Cut</source>
        <translation>Резка кромки</translation>
    </message>
    <message>
        <source>Standard End</source>
        <translation>Стандартный конец</translation>
    </message>
    <message>
        <source>Feed Init</source>
        <translation>Подготовка подачи</translation>
    </message>
    <message>
        <source>Feed Tube</source>
        <translation>Подача трубы</translation>
    </message>
    <message>
        <source>Tube Cut Forward</source>
        <translation>Продвижение трубы при резке</translation>
    </message>
    <message>
        <source>Tail Axis Change</source>
        <translation>Смена оси хвоста</translation>
    </message>
    <message>
        <source>Normal Axis Change</source>
        <translation>Смена обычной оси</translation>
    </message>
    <message>
        <source>Tube Flip Action Start</source>
        <translation>Начало переворота трубы</translation>
    </message>
    <message>
        <source>Tube Flip Action End</source>
        <translation>Конец переворота трубы</translation>
    </message>
    <message>
        <source>Input value is not between (%1 - %2)</source>
        <translation>Значение вне диапазона (%1 - %2)</translation>
    </message>
    <message>
        <source>Square Tube Chamfer Set: %1</source>
        <translation>Скругление квадратной трубы: %1</translation>
    </message>
    <message>
        <source>After ZF Move To Safe Position Output</source>
        <translation>Выход после перемещения ZF в безопасное положение</translation>
    </message>
    <message>
        <source>Dust Extraction DO</source>
        <translation>DO пылеудаления</translation>
    </message>
    <message>
        <source>Holder Main Valve</source>
        <translation>Главный клапан опор</translation>
    </message>
    <message>
        <source>%1 Axis Change Low Bit</source>
        <translation>Смена оси %1, младший бит</translation>
    </message>
    <message>
        <source>%1 Axis Change High Bit</source>
        <translation>Смена оси %1, старший бит</translation>
    </message>
    <message>
        <source>Tube Offloader %1</source>
        <translation>Разгрузчик %1</translation>
    </message>
    <message>
        <source>Holder %1 Lay Down</source>
        <translation>Опускание опоры %1</translation>
    </message>
    <message>
        <source>Holder %1 Lay Down Done</source>
        <translation>Опора %1 опущена</translation>
    </message>
    <message>
        <source>Holder %1 Lift Up</source>
        <translation>Подъём опоры %1</translation>
    </message>
    <message>
        <source>Holder %1 Lift Up Done</source>
        <translation>Опора %1 поднята</translation>
    </message>
    <message>
        <source>%1 Clamp</source>
        <translation>Зажим: %1</translation>
    </message>
    <message>
        <source>%1 Clamp Done</source>
        <translation>Зажим выполнен: %1</translation>
    </message>
    <message>
        <source>%1 Loose</source>
        <translation>Разжим: %1</translation>
    </message>
    <message>
        <source>%1 Loose Done</source>
        <translation>Разжим выполнен: %1</translation>
    </message>
    <message>
        <source>%1 Axis Enable Check</source>
        <translation>Контроль включения оси %1</translation>
    </message>
    <message>
        <source>Allow Holder Auto Lift Up</source>
        <translation>Разрешить автоподъём опор</translation>
    </message>
    <message>
        <source>ZF Curve Output</source>
        <translation>Выход кривой ZF</translation>
    </message>
    <message>
        <source>Follow Done Control</source>
        <translation>Управление окончанием слежения</translation>
    </message>
    <message>
        <source>ZF Edge Seek Jog Output</source>
        <translation>Выход толчкового поиска кромки ZF</translation>
    </message>
    <message>
        <source>ZF Edge Seek Input</source>
        <translation>Вход поиска кромки ZF</translation>
    </message>
    <message>
        <source>After Switch Normal Mode Done</source>
        <translation>После перехода в обычный режим</translation>
    </message>
    <message>
        <source>After Switch Tail Mode Done</source>
        <translation>После перехода в режим хвоста</translation>
    </message>
    <message>
        <source>Press Tube Gas Cylinder %1</source>
        <translation>Пневмоцилиндр прижима трубы %1</translation>
    </message>
    <message>
        <source>Clear Dust</source>
        <translation>Очистка от пыли</translation>
    </message>
    <message>
        <source>Load Tube Output %1</source>
        <translation>Выход загрузки трубы %1</translation>
    </message>
    <message>
        <source>After Load Tube Done Output</source>
        <translation>Выход после загрузки</translation>
    </message>
    <message>
        <source>Load Tube Sensor %1</source>
        <translation>Датчик загрузки трубы %1</translation>
    </message>
    <message>
        <source>Block Tube Sensor</source>
        <translation>Датчик упора трубы</translation>
    </message>
    <message>
        <source>Cut Tube Head Check</source>
        <translation>Контроль подрезки торца трубы</translation>
    </message>
    <message>
        <source>Feed Tube Stop Sensor</source>
        <translation>Датчик остановки подачи</translation>
    </message>
    <message>
        <source>A Axis Pos Limit Mapping</source>
        <translation>Положительный концевик оси A</translation>
    </message>
    <message>
        <source>A Axis Neg Limit Mapping</source>
        <translation>Отрицательный концевик оси A</translation>
    </message>
    <message>
        <source>Z Axis Pos Limit Mapping</source>
        <translation>Положительный концевик оси Z</translation>
    </message>
    <message>
        <source>Z Axis Neg Limit Mapping</source>
        <translation>Отрицательный концевик оси Z</translation>
    </message>
    <message>
        <source>Z Axis Origin Mapping</source>
        <translation>Нулевой датчик оси Z</translation>
    </message>
    <message>
        <source>ini files (*.ini)</source>
        <translation>Файлы ini (*.ini)</translation>
    </message>
    <message>
        <source>Save current changed parameters?</source>
        <translation>Сохранить изменённые параметры?</translation>
    </message>
    <message>
        <source>The current parameters will be overwritten, continue?</source>
        <translation>Текущие параметры будут перезаписаны. Продолжить?</translation>
    </message>
    <message>
        <source>X: %1 
Y: %2</source>
        <translation>X: %1 
Y: %2</translation>
    </message>
    <message>
        <source>Do you want to delete the select row?</source>
        <translation>Удалить выбранную строку?</translation>
    </message>
    <message>
        <source>Do you want to clear the table?</source>
        <translation>Очистить таблицу?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>DXF entities not imported: %1 (%2)</source>
        <translation>Не импортированы объекты DXF: %1 (%2)</translation>
    </message>
    <message>
        <source>DXF entities not imported: %1 (off the drawing&apos;s plane: %2)</source>
        <translation>Не импортированы объекты DXF: %1 (вне плоскости чертежа: %2)</translation>
    </message>
    <message>
        <source>DXF entities not imported: %1 (%2; off the drawing&apos;s plane: %3)</source>
        <translation>Не импортированы объекты DXF: %1 (%2; вне плоскости чертежа: %3)</translation>
    </message>
    <message>
        <source>The shape in the IGES file %1 could not be read.</source>
        <translation>Не удалось прочитать форму в файле IGES %1.</translation>
    </message>
    <message>
        <source>The IGES file %1 holds no solid or surface.</source>
        <translation>Файл IGES %1 не содержит ни тела, ни поверхности.</translation>
    </message>
    <message>
        <source>The part in the IGES file %1 is not a tube.</source>
        <translation>Деталь в файле IGES %1 не является трубой.</translation>
    </message>
    <message>
        <source>The part in the IGES file %1 has no wall thickness: it is a bare surface, not a tube.</source>
        <translation>У детали в файле IGES %1 нет толщины стенки: это лишь поверхность, а не труба.</translation>
    </message>
    <message>
        <source>No contour can be made of the drawing %1.</source>
        <translation>Из чертежа %1 нельзя получить ни одного контура.</translation>
    </message>
    <message>
        <source>DXF drawing refused: the insert of block &quot;%1&quot; would place more than the %2 entities a part can have</source>
        <translation>Чертёж DXF отклонён: вставка блока «%1» разместит больше %2 объектов, допустимых для детали</translation>
    </message>
    <message>
        <source>Kerf offset failed: the offset pieces do not meet near (%1, %2, %3)</source>
        <translation>Компенсация пропила не выполнена: смещённые участки не сходятся около (%1, %2, %3)</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>мм</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Гц</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>pulse/mm</source>
        <translation>имп/мм</translation>
    </message>
    <message>
        <source>us</source>
        <translation>мкс</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>мс</translation>
    </message>
    <message>
        <source>s</source>
        <translation>с</translation>
    </message>
    <message>
        <source>min</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>°/s2</source>
        <translation>°/с2</translation>
    </message>
    <message>
        <source>mm/s3</source>
        <translation>мм/с3</translation>
    </message>
    <message>
        <source>°/s3</source>
        <translation>°/с3</translation>
    </message>
    <message>
        <source>Bit</source>
        <translation>бит</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>g/cm3</source>
        <translation>г/см3</translation>
    </message>
    <message>
        <source>Bit/mm</source>
        <translation>бит/мм</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>бар</translation>
    </message>
    <message>
        <source>mm(°)</source>
        <translation>мм(°)</translation>
    </message>
    <message>
        <source>mm/s(°/s)</source>
        <translation>мм/с(°/с)</translation>
    </message>
    <message>
        <source>V</source>
        <translation>В</translation>
    </message>
</context>
<context>
    <name>RecoveryManager</name>
    <message>
        <source>The backup folder %1 bears the highest number there is, this run can not be recovered</source>
        <translation>Папка резервной копии %1 имеет наибольший возможный номер, этот запуск нельзя будет восстановить</translation>
    </message>
    <message>
        <source>The backup folder %1 could not be created, this run can not be recovered</source>
        <translation>Не удалось создать папку резервной копии %1, этот запуск нельзя будет восстановить</translation>
    </message>
    <message>
        <source>The old backup folder %1 could not be removed</source>
        <translation>Не удалось удалить старую папку резервной копии %1</translation>
    </message>
    <message>
        <source>The backup copy of the document could not be written: %1</source>
        <translation>Не удалось записать резервную копию документа: %1</translation>
    </message>
    <message>
        <source>The backup file %1 could not be written</source>
        <translation>Не удалось записать файл резервной копии %1</translation>
    </message>
    <message>
        <source>The backup state file %1 could not be written</source>
        <translation>Не удалось записать файл состояния %1</translation>
    </message>
    <message>
        <source>The recent file is not exist, can not recovery</source>
        <translation>Последний файл не существует, восстановление невозможно</translation>
    </message>
    <message>
        <source>The recent file &quot;%1&quot; is not in the backup folder, can not recovery</source>
        <translation>Последнего файла «%1» нет в папке резервной копии, восстановление невозможно</translation>
    </message>
    <message>
        <source>The recent file %1 could not be opened: %2</source>
        <translation>Не удалось открыть последний файл %1: %2</translation>
    </message>
    <message>
        <source>The lock file %1 of an ended run could not be removed</source>
        <translation>Не удалось удалить файл блокировки %1 завершённого запуска</translation>
    </message>
    <message>
        <source>No state file of the backup folder %1 is whole, the process can not be recovered</source>
        <translation>Ни один файл состояния в папке %1 не цел, обработку нельзя восстановить</translation>
    </message>
</context>
<context>
    <name>RemoteCommandGate</name>
    <message>
        <source>%1: command %2 refused while a dialog is open</source>
        <translation>%1: команда %2 отклонена, пока открыт диалог</translation>
    </message>
</context>
<context>
    <name>RemoteProjectPath</name>
    <message>
        <source>JSON command server: %1 refused, &quot;%2&quot; is no file of the project folder %3</source>
        <translation>Сервер команд JSON: %1 отклонено, «%2» не является файлом папки проекта %3</translation>
    </message>
</context>
<context>
    <name>RemoteValues</name>
    <message>
        <source>JSON command server: %1 refused, &quot;%2&quot; %3 is outside the range of %4</source>
        <translation>Сервер команд JSON: %1 отклонено, «%2» %3 вне диапазона %4</translation>
    </message>
    <message>
        <source>JSON command server: %1 refused, &quot;%2&quot; has no range</source>
        <translation>Сервер команд JSON: %1 отклонено, у «%2» нет диапазона</translation>
    </message>
    <message>
        <source>JSON command server: %1 refused, &quot;%2&quot; %3 is outside %4 to %5</source>
        <translation>Сервер команд JSON: %1 отклонено, «%2» %3 вне диапазона от %4 до %5</translation>
    </message>
</context>
<context>
    <name>SeekTubeHeadDlg</name>
    <message>
        <source>Please confirm the laser header is on top of the tube</source>
        <translation>Убедитесь, что лазерная головка над трубой</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>Очистить данные</translation>
    </message>
    <message>
        <source>Start Seek</source>
        <translation>Начать поиск</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>No Valid Data</source>
        <translation>Нет действительных данных</translation>
    </message>
    <message>
        <source>Tube Head: %1</source>
        <translation>Торец трубы: %1</translation>
    </message>
</context>
<context>
    <name>SeekWeldSeamDlg</name>
    <message>
        <source>Start Seek Seam</source>
        <translation>Начать поиск шва</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ServerHelper</name>
    <message>
        <source>Remote command server</source>
        <translation>Сервер удалённых команд</translation>
    </message>
    <message>
        <source>The remote command server cannot listen on %1: %2; it tries again</source>
        <translation>Сервер удалённых команд не может слушать %1: %2; повторная попытка</translation>
    </message>
    <message>
        <source>The remote command server listens on %1</source>
        <translation>Сервер удалённых команд слушает %1</translation>
    </message>
    <message>
        <source>no peer authentication</source>
        <translation>без проверки подлинности узла</translation>
    </message>
</context>
<context>
    <name>TQModbusServer</name>
    <message>
        <source>Modbus TCP server: %1 clients are connected; %2 is closed</source>
        <translation>Сервер Modbus TCP: подключено клиентов %1; %2 закрыт</translation>
    </message>
    <message>
        <source>frame length %1 is outside %2 to %3</source>
        <translation>длина кадра %1 вне диапазона %2–%3</translation>
    </message>
    <message>
        <source>Modbus TCP server: client %1 closed: %2</source>
        <translation>Сервер Modbus TCP: клиент %1 закрыт: %2</translation>
    </message>
    <message>
        <source>a frame was incomplete for %1 s</source>
        <translation>кадр оставался неполным %1 с</translation>
    </message>
    <message>
        <source>Modbus TCP server: a command was refused while a dialog is open</source>
        <translation>Сервер Modbus TCP: команда отклонена, пока открыт диалог</translation>
    </message>
</context>
<context>
    <name>TrajectoryErrorDeterminationDlg</name>
    <message>
        <source>Please set trajectory error determination parameters</source>
        <translation>Задайте параметры определения ошибки траектории</translation>
    </message>
    <message>
        <source>Generate Trajectory</source>
        <translation>Построить траекторию</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Измерить</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Start Determination</source>
        <translation>Начать определение</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The radius of the circle cannot be less than 1mm</source>
        <translation>Радиус окружности не может быть меньше 1 мм</translation>
    </message>
    <message>
        <source>The chamfer radius cannot be less than 1mm</source>
        <translation>Радиус скругления не может быть меньше 1 мм</translation>
    </message>
    <message>
        <source>The width and height of the rectangle must be greater than twice the chamfer radius</source>
        <translation>Ширина и высота прямоугольника должны быть больше двух радиусов скругления</translation>
    </message>
    <message>
        <source>The radius of the enclosing circle cannot be greater than the radius of the circular tube</source>
        <translation>Радиус описанной окружности не может быть больше радиуса круглой трубы</translation>
    </message>
</context>
<context>
    <name>VisionCalibDlg</name>
    <message>
        <source>Mark Pt</source>
        <translation>Точка метки</translation>
    </message>
    <message>
        <source>Camera Pt</source>
        <translation>Точка камеры</translation>
    </message>
    <message>
        <source>Mark Cross</source>
        <translation>Крест метки</translation>
    </message>
    <message>
        <source>Get Cur Pos</source>
        <translation>Взять текущее положение</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>VorlanMainWindow</name>
    <message>
        <source>Current Pos</source>
        <translation>Текущее положение</translation>
    </message>
    <message>
        <source>Fifo: 0</source>
        <translation>Fifo: 0</translation>
    </message>
    <message>
        <source>START</source>
        <translation>ГЛАВНАЯ</translation>
    </message>
    <message>
        <source>DRAW</source>
        <translation>ЧЕРТЁЖ</translation>
    </message>
    <message>
        <source>CRAFT</source>
        <translation>ТЕХНОЛОГИЯ</translation>
    </message>
    <message>
        <source>ADV</source>
        <translation>ДОП.</translation>
    </message>
    <message>
        <source>DYNAMICS</source>
        <translation>ДИНАМИКА</translation>
    </message>
    <message>
        <source>NEST</source>
        <translation>РАСКРОЙ</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>PartList</source>
        <translation>Список деталей</translation>
    </message>
    <message>
        <source>PRX</source>
        <translation>PRX</translation>
    </message>
    <message>
        <source>HVT</source>
        <translation>Следящая система</translation>
    </message>
    <message>
        <source>ECH</source>
        <translation>ECH</translation>
    </message>
    <message>
        <source>Chuck Holder</source>
        <translation>Патрон/опора</translation>
    </message>
    <message>
        <source>EXT</source>
        <translation>РАСШ.</translation>
    </message>
    <message>
        <source>Ext Card</source>
        <translation>Плата расширения</translation>
    </message>
    <message>
        <source>Process Number:  0</source>
        <translation>Число обработок:  0</translation>
    </message>
    <message>
        <source>Circular Process Number:  0</source>
        <translation>Циклов обработки:  0</translation>
    </message>
    <message>
        <source>X: 9999.999</source>
        <translation>X: 9999.999</translation>
    </message>
    <message>
        <source>Y: 9999.999</source>
        <translation>Y: 9999.999</translation>
    </message>
    <message>
        <source>Y2: 9999.999</source>
        <translation>Y2: 9999.999</translation>
    </message>
    <message>
        <source>B1: 9999.999</source>
        <translation>B1: 9999.999</translation>
    </message>
    <message>
        <source>B2: 9999.999</source>
        <translation>B2: 9999.999</translation>
    </message>
    <message>
        <source>HVT: 999.999</source>
        <translation>HVT: 999.999</translation>
    </message>
    <message>
        <source>ECH: 99.9</source>
        <translation>ECH: 99.9</translation>
    </message>
    <message>
        <source>U: 9999.999</source>
        <translation>U: 9999.999</translation>
    </message>
    <message>
        <source>V: 9999.999</source>
        <translation>V: 9999.999</translation>
    </message>
    <message>
        <source>Process View</source>
        <translation>Вид обработки</translation>
    </message>
    <message>
        <source>3D View</source>
        <translation>3D-вид</translation>
    </message>
    <message>
        <source>Contour View</source>
        <translation>Вид контуров</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>Вид сверху</translation>
    </message>
    <message>
        <source>Bottom View</source>
        <translation>Вид снизу</translation>
    </message>
    <message>
        <source>Front View</source>
        <translation>Вид спереди</translation>
    </message>
    <message>
        <source>Back View</source>
        <translation>Вид сзади</translation>
    </message>
    <message>
        <source>Left View</source>
        <translation>Вид слева</translation>
    </message>
    <message>
        <source>Right View</source>
        <translation>Вид справа</translation>
    </message>
    <message>
        <source>SouthWest View</source>
        <translation>Вид с юго-запада</translation>
    </message>
    <message>
        <source>NorthEast View</source>
        <translation>Вид с северо-востока</translation>
    </message>
    <message>
        <source>SouthEast View</source>
        <translation>Вид с юго-востока</translation>
    </message>
    <message>
        <source>NorthWest View</source>
        <translation>Вид с северо-запада</translation>
    </message>
</context>
<context>
    <name>WorkPartTimeEstimater</name>
    <message>
        <source>%1: Estimate Time: %2 s</source>
        <translation>%1: расчётное время: %2 с</translation>
    </message>
    <message>
        <source>Time Estimate Error: %1</source>
        <translation>Ошибка оценки времени: %1</translation>
    </message>
    <message>
        <source>Time Estimate Error: UnKnow error</source>
        <translation>Ошибка оценки времени: неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>WorkPlanner</name>
    <message>
        <source>curWorkPartID: %1</source>
        <translation>Текущая деталь (ID): %1</translation>
    </message>
    <message>
        <source>Plan use time: %1 ms</source>
        <translation>Время планирования: %1 мс</translation>
    </message>
    <message>
        <source>Unknow error.</source>
        <translation>Неизвестная ошибка.</translation>
    </message>
</context>
</TS>
