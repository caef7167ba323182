<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AddContourDlg</name>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Obround</source>
        <translation>Oblongo</translation>
    </message>
    <message>
        <source>Elips</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Vgroove</source>
        <translation>Ranura en V</translation>
    </message>
    <message>
        <source>ReleaseVgroove</source>
        <translation>Ranura en V de alivio</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The contour could not be added: %1</source>
        <translation>No se pudo añadir el contorno: %1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
</context>
<context>
    <name>CAFStatusDlg</name>
    <message>
        <source>Jog Up</source>
        <translation>Subir manualmente</translation>
    </message>
    <message>
        <source>Jog Down</source>
        <translation>Bajar manualmente</translation>
    </message>
    <message>
        <source>Focus Stop</source>
        <translation>Detener enfoque</translation>
    </message>
    <message>
        <source>Focus Go Origin</source>
        <translation>Enfoque al origen</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Write Prop</source>
        <translation>Escribir propiedades</translation>
    </message>
    <message>
        <source>Update Prop</source>
        <translation>Actualizar propiedades</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>ECH properties were not written: the auto-focus head is not connected</source>
        <translation>No se escribieron las propiedades ECH: el cabezal de enfoque no está conectado</translation>
    </message>
    <message>
        <source>ECH property write OK</source>
        <translation>Propiedades ECH escritas</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>DIR.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>VALOR</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Param Folder</source>
        <translation>Carpeta de parámetros</translation>
    </message>
    <message>
        <source>System Log</source>
        <translation>Registro del sistema</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The system log cannot be opened: %1</source>
        <translation>No se puede abrir el registro del sistema: %1</translation>
    </message>
</context>
<context>
    <name>CArrayContourCmd</name>
    <message>
        <source>Graph Array</source>
        <translation>Matriz de dibujo</translation>
    </message>
</context>
<context>
    <name>CAttachLayerCmd</name>
    <message>
        <source>Set Layer</source>
        <translation>Asignar capa</translation>
    </message>
</context>
<context>
    <name>CBDirRotateCmd</name>
    <message>
        <source>Contour B-Axis Rotate</source>
        <translation>Girar contorno en el eje B</translation>
    </message>
</context>
<context>
    <name>CBreakContourCmd</name>
    <message>
        <source>Contour Break</source>
        <translation>Partir contorno</translation>
    </message>
</context>
<context>
    <name>CCardPlaceWatch</name>
    <message>
        <source>its FIFO frame index is %1, was %2</source>
        <translation>su índice de trama FIFO es %1, era %2</translation>
    </message>
    <message>
        <source>its homed axes are %1, were %2</source>
        <translation>sus ejes que fueron al origen son %1, eran %2</translation>
    </message>
    <message>
        <source>%1 stands at %2, was at %3</source>
        <translation>%1 está en %2, estaba en %3</translation>
    </message>
</context>
<context>
    <name>CClearColdPointCmd</name>
    <message>
        <source>Clear Cold Point</source>
        <translation>Borrar puntos de enfriamiento</translation>
    </message>
</context>
<context>
    <name>CClearGuideLineCmd</name>
    <message>
        <source>Clear Lead Line</source>
        <translation>Borrar líneas de entrada</translation>
    </message>
</context>
<context>
    <name>CClearMicroLinkCmd</name>
    <message>
        <source>Clear Micro Link</source>
        <translation>Borrar microuniones</translation>
    </message>
</context>
<context>
    <name>CClearMotionBoundCmd</name>
    <message>
        <source>Clear Motion Bound</source>
        <translation>Borrar límites de movimiento</translation>
    </message>
</context>
<context>
    <name>CCoatCancelHandler</name>
    <message>
        <source>Stop Coating...</source>
        <translation>Detener envoltura...</translation>
    </message>
</context>
<context>
    <name>CColdPointCmd</name>
    <message>
        <source>Add Cold Point</source>
        <translation>Añadir punto de enfriamiento</translation>
    </message>
</context>
<context>
    <name>CCombineContourCmd</name>
    <message>
        <source>Combine Contour</source>
        <translation>Unir contornos</translation>
    </message>
</context>
<context>
    <name>CCombineLinkContourCmd</name>
    <message>
        <source>Combine Link Contour</source>
        <translation>Unir contornos enlazados</translation>
    </message>
</context>
<context>
    <name>CContourEdgeGapCmd</name>
    <message>
        <source>Contour Edge Gap</source>
        <translation>Hueco en el borde del contorno</translation>
    </message>
</context>
<context>
    <name>CContourGapCmd</name>
    <message>
        <source>Contour Gap</source>
        <translation>Hueco en el contorno</translation>
    </message>
</context>
<context>
    <name>CContourReplacePtCmd</name>
    <message>
        <source>Replact Point</source>
        <translation>Reemplazar punto</translation>
    </message>
</context>
<context>
    <name>CCustomPLCDlg</name>
    <message>
        <source>Insert After</source>
        <translation>Insertar después</translation>
    </message>
    <message>
        <source>Insert Before</source>
        <translation>Insertar antes</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Step %1 has no registered action or lacks an editor of its parameters: nothing was saved. Delete or replace that step.</source>
        <translation>El paso %1 no tiene una acción registrada o le falta el editor de sus parámetros: no se guardó nada. Borre o sustituya ese paso.</translation>
    </message>
    <message>
        <source>Save current changed settings?</source>
        <translation>¿Guardar los ajustes modificados?</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Add To Main Menu Button</source>
        <translation>Añadir como botón del menú principal</translation>
    </message>
    <message>
        <source>Add Custom PLC</source>
        <translation>Añadir PLC personalizado</translation>
    </message>
    <message>
        <source>Custom PLC%1</source>
        <translation>PLC personalizado %1</translation>
    </message>
    <message>
        <source>Not the correct file type</source>
        <translation>Tipo de archivo incorrecto</translation>
    </message>
    <message>
        <source>System parameters import Failed</source>
        <translation>Falló la importación de los parámetros del sistema</translation>
    </message>
    <message>
        <source>System parameters import OK</source>
        <translation>Parámetros del sistema importados</translation>
    </message>
    <message>
        <source>System parameters export OK</source>
        <translation>Parámetros del sistema exportados</translation>
    </message>
    <message>
        <source>System parameters export Failed</source>
        <translation>Falló la exportación de los parámetros del sistema</translation>
    </message>
    <message>
        <source>Current changed parameters will be effective after software restart, restart the software now ?</source>
        <translation>Los parámetros modificados se aplicarán tras reiniciar el programa. ¿Reiniciar ahora?</translation>
    </message>
    <message>
        <source>Fail to reboot!</source>
        <translation>¡No se pudo reiniciar!</translation>
    </message>
    <message>
        <source>There is no custom PLC group to hold steps: add a group first</source>
        <translation>No hay ningún grupo de PLC personalizado que contenga pasos: añada primero un grupo</translation>
    </message>
</context>
<context>
    <name>CCustomSortCmd</name>
    <message>
        <source>Pure Custom Sort</source>
        <translation>Orden totalmente personalizado</translation>
    </message>
    <message>
        <source>Custom Sort</source>
        <translation>Orden personalizado</translation>
    </message>
    <message>
        <source>Pure Custom Sort ID : %1</source>
        <translation>Número de orden personalizado: %1</translation>
    </message>
</context>
<context>
    <name>CCutContourCmd</name>
    <message>
        <source>Cut Contour Command</source>
        <translation>Orden de cortar contorno</translation>
    </message>
</context>
<context>
    <name>CDxfPreviewDlg</name>
    <message>
        <source>Select Files</source>
        <translation>Seleccionar archivos</translation>
    </message>
    <message>
        <source>Graph files (*.dxf)</source>
        <translation>Archivos de dibujo (*.dxf)</translation>
    </message>
</context>
<context>
    <name>CECStatusDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>U al origen</translation>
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
        <translation>V al origen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>EC ADD</source>
        <translation>DIR. EC</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>VALOR</translation>
    </message>
</context>
<context>
    <name>CEdgeSeekDlg</name>
    <message>
        <source>Clear Data</source>
        <translation>Borrar datos</translation>
    </message>
    <message>
        <source>Rotate Center (%1, %2)</source>
        <translation>Centro de rotación (%1, %2)</translation>
    </message>
    <message>
        <source>No Valid Data</source>
        <translation>Sin datos válidos</translation>
    </message>
</context>
<context>
    <name>CFileDialogFrame</name>
    <message>
        <source>File Name</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Tipo de archivo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
</context>
<context>
    <name>CFlatSeekDlg</name>
    <message>
        <source>Please confirm the laser header is on the long side</source>
        <translation>Confirme que el cabezal láser está sobre el lado largo</translation>
    </message>
    <message>
        <source>Adv Settings</source>
        <translation>Ajustes avanzados</translation>
    </message>
    <message>
        <source>Start Adjust</source>
        <translation>Iniciar nivelación</translation>
    </message>
    <message>
        <source>Multi-Pts Seek</source>
        <translation>Búsqueda por varios puntos</translation>
    </message>
    <message>
        <source>Standard Seek</source>
        <translation>Búsqueda estándar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CFlipTubeCmd</name>
    <message>
        <source>Flip Tube</source>
        <translation>Voltear tubo</translation>
    </message>
</context>
<context>
    <name>CFlyCutCmd</name>
    <message>
        <source>Fly Cut</source>
        <translation>Corte al vuelo</translation>
    </message>
    <message>
        <source>Clean Fly Cut</source>
        <translation>Borrar corte al vuelo</translation>
    </message>
    <message>
        <source>Command Error: %1</source>
        <translation>Error de orden: %1</translation>
    </message>
    <message>
        <source>The contour does not conform to the flycut specifications</source>
        <translation>El contorno no cumple las condiciones del corte al vuelo</translation>
    </message>
</context>
<context>
    <name>CFuncFrame</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Short Tail</source>
        <translation>Cola corta</translation>
    </message>
    <message>
        <source>Holder Main Valve</source>
        <translation>Válvula principal de soportes</translation>
    </message>
    <message>
        <source>The custom PLC group &quot;%1&quot; no longer exists</source>
        <translation>El grupo PLC personalizado &quot;%1&quot; ya no existe</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>New Component</source>
        <translation>Nueva pieza</translation>
    </message>
    <message>
        <source>New Rail Component</source>
        <translation>Nueva pieza de riel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Select All Curve</source>
        <translation>Seleccionar todas las curvas</translation>
    </message>
    <message>
        <source>Invert Selection Curve</source>
        <translation>Invertir selección de curvas</translation>
    </message>
    <message>
        <source>Select Unclosed Curve</source>
        <translation>Seleccionar curvas abiertas</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Show Path Start</source>
        <translation>Mostrar inicio de trayectoria</translation>
    </message>
    <message>
        <source>Show Path Direction</source>
        <translation>Mostrar dirección de trayectoria</translation>
    </message>
    <message>
        <source>Show Path Index</source>
        <translation>Mostrar número de trayectoria</translation>
    </message>
    <message>
        <source>Show Jump Path</source>
        <translation>Mostrar desplazamientos rápidos</translation>
    </message>
    <message>
        <source>Show Cross Section</source>
        <translation>Mostrar sección transversal</translation>
    </message>
    <message>
        <source>Seek Center/Adjust Flat</source>
        <translation>Búsqueda del centro/nivelar</translation>
    </message>
    <message>
        <source>Adjust Flat</source>
        <translation>Nivelar</translation>
    </message>
    <message>
        <source>Seek Center</source>
        <translation>Búsqueda del centro</translation>
    </message>
    <message>
        <source>Single Sided Center</source>
        <translation>Centrado por un lado</translation>
    </message>
    <message>
        <source>Seek Rotate Mech Center</source>
        <translation>Buscar el centro mecánico de rotación</translation>
    </message>
    <message>
        <source>Calib Center</source>
        <translation>Calibrar centro</translation>
    </message>
    <message>
        <source>Seek Head</source>
        <translation>Buscar cabeza</translation>
    </message>
    <message>
        <source>Seek Tube Head</source>
        <translation>Buscar la cabeza del tubo</translation>
    </message>
    <message>
        <source>Seek Weld Seam</source>
        <translation>Búsqueda del cordón de soldadura</translation>
    </message>
    <message>
        <source>Vision Calib</source>
        <translation>Calibración de visión</translation>
    </message>
    <message>
        <source>Go Origin</source>
        <translation>Ir al origen</translation>
    </message>
    <message>
        <source>Go Orgin</source>
        <translation>Ir al origen</translation>
    </message>
    <message>
        <source>All Go Origin</source>
        <translation>Todo ir al origen</translation>
    </message>
    <message>
        <source>XY Go Orgin</source>
        <translation>XY ir al origen</translation>
    </message>
    <message>
        <source>X Go Orgin</source>
        <translation>X ir al origen</translation>
    </message>
    <message>
        <source>Y Go Orgin</source>
        <translation>Y ir al origen</translation>
    </message>
    <message>
        <source>B Go Orgin</source>
        <translation>B ir al origen</translation>
    </message>
    <message>
        <source>Ext U Go Orgin</source>
        <translation>Eje U de extensión al origen</translation>
    </message>
    <message>
        <source>Ext V Go Orgin</source>
        <translation>Eje V de extensión al origen</translation>
    </message>
    <message>
        <source>HVT Go Orgin</source>
        <translation>Seguidor al origen</translation>
    </message>
    <message>
        <source>Go Origin Setting</source>
        <translation>Ajustes de ir al origen</translation>
    </message>
    <message>
        <source>Main Chuck Clamp</source>
        <translation>Sujetar mandril principal</translation>
    </message>
    <message>
        <source>Main Chuck Loose</source>
        <translation>Soltar mandril principal</translation>
    </message>
    <message>
        <source>Mid Chuck Clamp</source>
        <translation>Sujetar mandril central</translation>
    </message>
    <message>
        <source>Mid Chuck Loose</source>
        <translation>Soltar mandril central</translation>
    </message>
    <message>
        <source>Tail Chuck Clamp</source>
        <translation>Sujetar mandril trasero</translation>
    </message>
    <message>
        <source>Tail Chuck Loose</source>
        <translation>Soltar mandril trasero</translation>
    </message>
    <message>
        <source>Add Contour</source>
        <translation>Añadir contorno</translation>
    </message>
    <message>
        <source>Add Wrap</source>
        <translation>Añadir envoltura</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Matriz</translation>
    </message>
    <message>
        <source>Cut Down</source>
        <translation>Tronzar</translation>
    </message>
    <message>
        <source>Fixed Length Cut Down</source>
        <translation>Tronzado a longitud fija</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Voltear</translation>
    </message>
    <message>
        <source>Tube Flip</source>
        <translation>Voltear tubo</translation>
    </message>
    <message>
        <source>Contour Move</source>
        <translation>Mover contorno</translation>
    </message>
    <message>
        <source>Replace Pt</source>
        <translation>Sustit. punto</translation>
    </message>
    <message>
        <source>Replace Circle To Point</source>
        <translation>Sustituir círculo por punto</translation>
    </message>
    <message>
        <source>Clear Replace Pt</source>
        <translation>Borrar sustit. punto</translation>
    </message>
    <message>
        <source>Clear Replace Point</source>
        <translation>Borrar sustitución por punto</translation>
    </message>
    <message>
        <source>Section Info</source>
        <translation>Información de la sección</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Medir</translation>
    </message>
    <message>
        <source>Advanced Select</source>
        <translation>Selección avanzada</translation>
    </message>
    <message>
        <source>Advanced Select Mode</source>
        <translation>Modo de selección avanzada</translation>
    </message>
    <message>
        <source>Micro Link</source>
        <translation>Microunión</translation>
    </message>
    <message>
        <source>Micro Link Settings</source>
        <translation>Ajustes de microunión</translation>
    </message>
    <message>
        <source>Clear Micro Link</source>
        <translation>Borrar microuniones</translation>
    </message>
    <message>
        <source>Lead Pos</source>
        <translation>Pos. de entrada</translation>
    </message>
    <message>
        <source>Lead Position</source>
        <translation>Posición de entrada</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Break Contour</source>
        <translation>Partir contorno</translation>
    </message>
    <message>
        <source>Cool Pt</source>
        <translation>Pto. enfriamiento</translation>
    </message>
    <message>
        <source>Cool Down Point</source>
        <translation>Punto de enfriamiento</translation>
    </message>
    <message>
        <source>Clear Cool Pt</source>
        <translation>Borrar puntos de enfriamiento</translation>
    </message>
    <message>
        <source>Lead Line</source>
        <translation>Línea de entrada</translation>
    </message>
    <message>
        <source>Clear Lead Line</source>
        <translation>Borrar líneas de entrada</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Reverse Direction</source>
        <translation>Invertir dirección</translation>
    </message>
    <message>
        <source>Adv Craft</source>
        <translation>Proceso avanzado</translation>
    </message>
    <message>
        <source>In/Out</source>
        <translation>Dentro/fuera</translation>
    </message>
    <message>
        <source>Cut From In/Out</source>
        <translation>Cortar desde dentro/fuera</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Hueco</translation>
    </message>
    <message>
        <source>Clear Gap</source>
        <translation>Borrar huecos</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Compensación de sangría</translation>
    </message>
    <message>
        <source>Clear Offset</source>
        <translation>Borrar compensación de sangría</translation>
    </message>
    <message>
        <source>Weld Offset</source>
        <translation>Compensación del cordón</translation>
    </message>
    <message>
        <source>Clear Weld Offset</source>
        <translation>Borrar compensación del cordón</translation>
    </message>
    <message>
        <source>Intersect</source>
        <translation>Intersección</translation>
    </message>
    <message>
        <source>Intersect Hole</source>
        <translation>Agujero de intersección</translation>
    </message>
    <message>
        <source>Clear Intersect</source>
        <translation>Borrar intersección</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>Unir</translation>
    </message>
    <message>
        <source>Combine Contour</source>
        <translation>Unir contornos</translation>
    </message>
    <message>
        <source>Straight Line Fly Cut</source>
        <translation>Corte al vuelo en línea recta</translation>
    </message>
    <message>
        <source>Clear Fly Cut</source>
        <translation>Borrar corte al vuelo</translation>
    </message>
    <message>
        <source>L/U/H Path</source>
        <translation>Trayectoria de carga/descarga</translation>
    </message>
    <message>
        <source>Clear L/U Path</source>
        <translation>Borrar trayectoria de carga/descarga</translation>
    </message>
    <message>
        <source>Inner Contour</source>
        <translation>Contorno interior</translation>
    </message>
    <message>
        <source>Set Inner Contour</source>
        <translation>Fijar como contorno interior</translation>
    </message>
    <message>
        <source>Clear Inner Contour</source>
        <translation>Borrar contornos interiores</translation>
    </message>
    <message>
        <source>flyCut</source>
        <translation>Corte al vuelo</translation>
    </message>
    <message>
        <source>fly Cut</source>
        <translation>corte al vuelo</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Y From Small to Large</source>
        <translation>Y de menor a mayor</translation>
    </message>
    <message>
        <source>Y From Large to Small</source>
        <translation>Y de mayor a menor</translation>
    </message>
    <message>
        <source>Sort By Surface</source>
        <translation>Ordenar por caras</translation>
    </message>
    <message>
        <source>Manual Sort</source>
        <translation>Orden manual</translation>
    </message>
    <message>
        <source>Pure Manual Sort</source>
        <translation>Orden totalmente manual</translation>
    </message>
    <message>
        <source>Forward One Step</source>
        <translation>Avanzar un paso</translation>
    </message>
    <message>
        <source>Backward One Step</source>
        <translation>Retroceder un paso</translation>
    </message>
    <message>
        <source>Set First Step</source>
        <translation>Fijar como primer paso</translation>
    </message>
    <message>
        <source>Set Last Step</source>
        <translation>Fijar como último paso</translation>
    </message>
    <message>
        <source>Set Custom</source>
        <translation>Fijar personalizado</translation>
    </message>
    <message>
        <source>ToolBox</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Joystick Match</source>
        <translation>Emparejar joystick</translation>
    </message>
    <message>
        <source>IP Set</source>
        <translation>Configuración IP</translation>
    </message>
    <message>
        <source>Net Test</source>
        <translation>Prueba de red</translation>
    </message>
    <message>
        <source>PRX Update</source>
        <translation>Actualizar PRX</translation>
    </message>
    <message>
        <source>HVT Update</source>
        <translation>Actualizar seguidor</translation>
    </message>
    <message>
        <source>PRX Restart</source>
        <translation>Reiniciar PRX</translation>
    </message>
    <message>
        <source>Hard Reconnect</source>
        <translation>Reconectar hardware</translation>
    </message>
    <message>
        <source>Trajectory Error Determination</source>
        <translation>Determinación del error de trayectoria</translation>
    </message>
    <message>
        <source>PLC Config</source>
        <translation>Configuración PLC</translation>
    </message>
    <message>
        <source>Custom PLC</source>
        <translation>PLC personalizado</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Import Part</source>
        <translation>Importar pieza</translation>
    </message>
    <message>
        <source>Import Current</source>
        <translation>Importar actual</translation>
    </message>
    <message>
        <source>Import Current Graph</source>
        <translation>Importar el dibujo actual</translation>
    </message>
    <message>
        <source>Auto Nest</source>
        <translation>Anidado automático</translation>
    </message>
    <message>
        <source>Export Result</source>
        <translation>Exportar resultado</translation>
    </message>
    <message>
        <source>Export Nest Result</source>
        <translation>Exportar resultado del anidado</translation>
    </message>
    <message>
        <source>Clear Result</source>
        <translation>Borrar resultado</translation>
    </message>
    <message>
        <source>Clear Nest Result</source>
        <translation>Borrar resultado del anidado</translation>
    </message>
</context>
<context>
    <name>CGoOriginSettingDlg</name>
    <message>
        <source>Go origin setting</source>
        <translation>Ajustes de ir al origen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CGraphicWarehouseDlg</name>
    <message>
        <source>Circle Tube</source>
        <translation>Tubo redondo</translation>
    </message>
    <message>
        <source>Circle Tube Twin Oblique</source>
        <translation>Tubo redondo con ambos extremos oblicuos</translation>
    </message>
    <message>
        <source>Circle Tube Single Curve</source>
        <translation>Tubo redondo con un extremo curvo</translation>
    </message>
    <message>
        <source>Circle Tube Twin Curve</source>
        <translation>Tubo redondo con ambos extremos curvos</translation>
    </message>
    <message>
        <source>Circle Tube Circle Hole</source>
        <translation>Tubo redondo con agujero redondo</translation>
    </message>
    <message>
        <source>Circle Tube Rect Hole</source>
        <translation>Tubo redondo con agujero rectangular</translation>
    </message>
    <message>
        <source>Circle Tube Rhombus Hole</source>
        <translation>Tubo redondo con agujero rómbico</translation>
    </message>
    <message>
        <source>Rectangle Tube</source>
        <translation>Tubo rectangular</translation>
    </message>
    <message>
        <source>Rect Tube Twin Oblique</source>
        <translation>Tubo rectangular con ambos extremos oblicuos</translation>
    </message>
    <message>
        <source>Rect Tube Single Curve</source>
        <translation>Tubo rectangular con un extremo curvo</translation>
    </message>
    <message>
        <source>Rect Tube Twin Curve</source>
        <translation>Tubo rectangular con ambos extremos curvos</translation>
    </message>
    <message>
        <source>Rect Tube Circle Hole</source>
        <translation>Tubo rectangular con agujero redondo</translation>
    </message>
    <message>
        <source>Rect Tube Rect Hole</source>
        <translation>Tubo rectangular con agujero rectangular</translation>
    </message>
    <message>
        <source>Rect Tube Rhombus Hole</source>
        <translation>Tubo rectangular con agujero rómbico</translation>
    </message>
    <message>
        <source>Please select a standand pipe</source>
        <translation>Seleccione un tubo estándar</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please set pipe parameters</source>
        <translation>Indique los parámetros del tubo</translation>
    </message>
    <message>
        <source>The thickness can not larger than chamfer radius, please check the parameters</source>
        <translation>El espesor no puede superar el radio del chaflán; revise los parámetros</translation>
    </message>
</context>
<context>
    <name>CGuideLineCmd</name>
    <message>
        <source>Auto Lead Line</source>
        <translation>Línea de entrada automática</translation>
    </message>
</context>
<context>
    <name>CHVTMonitoringDlg</name>
    <message>
        <source>HVT Monitoring</source>
        <translation>Monitor del seguidor</translation>
    </message>
</context>
<context>
    <name>CHardParamDlg</name>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>System parameters save is error</source>
        <translation>Error al guardar los parámetros del sistema</translation>
    </message>
    <message>
        <source>Current changed parameters will be effective after software restart, restart the software now ?</source>
        <translation>Los parámetros modificados se aplicarán tras reiniciar el programa. ¿Reiniciar ahora?</translation>
    </message>
    <message>
        <source>Fail to reboot!</source>
        <translation>¡No se pudo reiniciar!</translation>
    </message>
    <message>
        <source>Not the correct file type</source>
        <translation>Tipo de archivo incorrecto</translation>
    </message>
    <message>
        <source>System parameters import Failed</source>
        <translation>Falló la importación de los parámetros del sistema</translation>
    </message>
    <message>
        <source>System parameters import OK</source>
        <translation>Parámetros del sistema importados</translation>
    </message>
    <message>
        <source>System parameters export Failed</source>
        <translation>Falló la exportación de los parámetros del sistema</translation>
    </message>
    <message>
        <source>System parameters export OK</source>
        <translation>Parámetros del sistema exportados</translation>
    </message>
    <message>
        <source>AXIS</source>
        <translation>EJES</translation>
    </message>
    <message>
        <source>X Axis</source>
        <translation>Eje X</translation>
    </message>
    <message>
        <source>Y1 Axis</source>
        <translation>Eje Y1</translation>
    </message>
    <message>
        <source>Y2 Axis</source>
        <translation>Eje Y2</translation>
    </message>
    <message>
        <source>Y3 Axis</source>
        <translation>Eje Y3</translation>
    </message>
    <message>
        <source>B1 Axis</source>
        <translation>Eje B1</translation>
    </message>
    <message>
        <source>B2 Axis</source>
        <translation>Eje B2</translation>
    </message>
    <message>
        <source>B3 Axis</source>
        <translation>Eje B3</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Short Tail</source>
        <translation>Cola corta</translation>
    </message>
    <message>
        <source>HVT</source>
        <translation>Seguidor de altura</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>ECH</source>
        <translation>ECH</translation>
    </message>
    <message>
        <source>EXTEND CARD</source>
        <translation>TARJETA DE EXTENSIÓN</translation>
    </message>
    <message>
        <source>LASER</source>
        <translation>LÁSER</translation>
    </message>
    <message>
        <source>GAS</source>
        <translation>GAS</translation>
    </message>
    <message>
        <source>Magnetic Valve</source>
        <translation>Electroválvula</translation>
    </message>
    <message>
        <source>Proportional Valve</source>
        <translation>Válvula proporcional</translation>
    </message>
    <message>
        <source>Gas Warn</source>
        <translation>Alarma de gas</translation>
    </message>
    <message>
        <source>DO</source>
        <translation>DO</translation>
    </message>
    <message>
        <source>Custom DO</source>
        <translation>DO personalizada</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>Indicador</translation>
    </message>
    <message>
        <source>Lubricate</source>
        <translation>Lubricación</translation>
    </message>
    <message>
        <source>DI</source>
        <translation>DI</translation>
    </message>
    <message>
        <source>Custom Action</source>
        <translation>Acción personalizada</translation>
    </message>
    <message>
        <source>Custom Warning</source>
        <translation>Alarma personalizada</translation>
    </message>
    <message>
        <source>Custom DI</source>
        <translation>DI personalizada</translation>
    </message>
    <message>
        <source>HOLDER</source>
        <translation>SOPORTES</translation>
    </message>
    <message>
        <source>Holder 1</source>
        <translation>Soporte 1</translation>
    </message>
    <message>
        <source>Holder 2</source>
        <translation>Soporte 2</translation>
    </message>
    <message>
        <source>Holder 3</source>
        <translation>Soporte 3</translation>
    </message>
    <message>
        <source>Holder 4</source>
        <translation>Soporte 4</translation>
    </message>
    <message>
        <source>CHUCK</source>
        <translation>MANDRILES</translation>
    </message>
    <message>
        <source>Main Chuck</source>
        <translation>Mandril principal</translation>
    </message>
    <message>
        <source>Middle Chuck</source>
        <translation>Mandril central</translation>
    </message>
    <message>
        <source>Tail Chuck</source>
        <translation>Mandril trasero</translation>
    </message>
    <message>
        <source>FEED TUBE</source>
        <translation>AVANCE DE TUBO</translation>
    </message>
    <message>
        <source>Machine Size</source>
        <translation>Tamaño de la máquina</translation>
    </message>
    <message>
        <source>Auxiliary Clutch</source>
        <translation>Pinza auxiliar</translation>
    </message>
    <message>
        <source>Tube Flip Action</source>
        <translation>Volteo del tubo</translation>
    </message>
    <message>
        <source>Switch Mode</source>
        <translation>Cambio de modo</translation>
    </message>
    <message>
        <source>LOAD TUBE</source>
        <translation>CARGA DE TUBO</translation>
    </message>
    <message>
        <source>Basic Load Tube</source>
        <translation>Carga básica de tubo</translation>
    </message>
    <message>
        <source>SEEK WELD SEAM</source>
        <translation>BÚSQUEDA DEL CORDÓN</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>AVANZADO</translation>
    </message>
    <message>
        <source>Y Axis</source>
        <translation>Eje Y</translation>
    </message>
    <message>
        <source>B Axis</source>
        <translation>Eje B</translation>
    </message>
    <message>
        <source>OFFLOADER</source>
        <translation>DESCARGADOR</translation>
    </message>
    <message>
        <source>Z Axis</source>
        <translation>Eje Z</translation>
    </message>
    <message>
        <source>V Axis</source>
        <translation>Eje V</translation>
    </message>
    <message>
        <source>AUTO LOAD TUBE</source>
        <translation>CARGA AUTOMÁTICA DE TUBO</translation>
    </message>
    <message>
        <source>Press Tube</source>
        <translation>Prensado del tubo</translation>
    </message>
    <message>
        <source>Clear Dust</source>
        <translation>Limpieza de polvo</translation>
    </message>
    <message>
        <source>Load Tube</source>
        <translation>Carga de tubo</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Ext U Axis</source>
        <translation>Eje U de extensión</translation>
    </message>
    <message>
        <source>Ext V Axis</source>
        <translation>Eje V de extensión</translation>
    </message>
</context>
<context>
    <name>CInnerContourCutCmd</name>
    <message>
        <source>Inner Contour Cut</source>
        <translation>Corte de contornos interiores</translation>
    </message>
</context>
<context>
    <name>CJoystickMatchDlg</name>
    <message>
        <source>Custom Fn</source>
        <translation>Fn personalizada</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>CAPA</translation>
    </message>
    <message>
        <source>Layer Settings</source>
        <translation>Ajustes de capa</translation>
    </message>
    <message>
        <source>Background Layer</source>
        <translation>Capa de fondo</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Capa %1</translation>
    </message>
</context>
<context>
    <name>CLayerParamDlg</name>
    <message>
        <source>   General</source>
        <translation>   General</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>   Layer %1</source>
        <translation>   Capa %1</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Eje</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>HVT</source>
        <translation>Seguidor de altura</translation>
    </message>
    <message>
        <source>Dynamic Adjust</source>
        <translation>Ajuste dinámico</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Corte</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>Pierce 1</source>
        <translation>Perforación 1</translation>
    </message>
    <message>
        <source>Pierce 2</source>
        <translation>Perforación 2</translation>
    </message>
    <message>
        <source>Pierce 3</source>
        <translation>Perforación 3</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Laser Curve</source>
        <translation>Curva del láser</translation>
    </message>
    <message>
        <source>Frequency Curve</source>
        <translation>Curva de frecuencia</translation>
    </message>
    <message>
        <source>System parameters save is error</source>
        <translation>Error al guardar los parámetros del sistema</translation>
    </message>
    <message>
        <source>Not the correct file type</source>
        <translation>Tipo de archivo incorrecto</translation>
    </message>
    <message>
        <source>Layer parameters import Failed</source>
        <translation>Falló la importación de los parámetros de capa</translation>
    </message>
    <message>
        <source>Layer parameters import OK</source>
        <translation>Parámetros de capa importados</translation>
    </message>
    <message>
        <source>Layer parameters export Failed</source>
        <translation>Falló la exportación de los parámetros de capa</translation>
    </message>
    <message>
        <source>Layer parameters export OK</source>
        <translation>Parámetros de capa exportados</translation>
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
        <translation>Punto de marca 1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source> ZFollow</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>LaserGate</source>
        <translation>Obturador láser</translation>
    </message>
    <message>
        <source>RedLight</source>
        <translation>Luz roja</translation>
    </message>
    <message>
        <source> Laser  </source>
        <translation>Láser</translation>
    </message>
    <message>
        <source>  Gas    </source>
        <translation>  Gas    </translation>
    </message>
    <message>
        <source> Start  </source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source> Pause </source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source> Stop </source>
        <translation>Parar</translation>
    </message>
    <message>
        <source> Dry Cut</source>
        <translation>En vacío</translation>
    </message>
    <message>
        <source> Border</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source> Sim  </source>
        <translation>Simular</translation>
    </message>
    <message>
        <source> Back  </source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanzar</translation>
    </message>
    <message>
        <source>Break Pt</source>
        <translation>Punto de parada</translation>
    </message>
    <message>
        <source>HomePt</source>
        <translation>Reposo</translation>
    </message>
    <message>
        <source>CenterPt</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>All O</source>
        <translation>Todo orig.</translation>
    </message>
    <message>
        <source>X O</source>
        <translation>X orig.</translation>
    </message>
    <message>
        <source>Y O</source>
        <translation>Y orig.</translation>
    </message>
    <message>
        <source>Z O</source>
        <translation>Z orig.</translation>
    </message>
</context>
<context>
    <name>CMicroLinkCmd</name>
    <message>
        <source>Manual Micro Link</source>
        <translation>Microunión manual</translation>
    </message>
</context>
<context>
    <name>CMotionBoundCmd</name>
    <message>
        <source>Motion Bound</source>
        <translation>Límite de movimiento</translation>
    </message>
</context>
<context>
    <name>CNewFileDlg</name>
    <message>
        <source>Please select a standand pipe</source>
        <translation>Seleccione un tubo estándar</translation>
    </message>
    <message>
        <source>Please set pipe parameters</source>
        <translation>Indique los parámetros del tubo</translation>
    </message>
    <message>
        <source>Please set side pipe parameters</source>
        <translation>Indique los parámetros del tubo lateral</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Obround</source>
        <translation>Oblongo</translation>
    </message>
    <message>
        <source>L Shape</source>
        <translation>Forma L</translation>
    </message>
    <message>
        <source>U Shape</source>
        <translation>Forma U</translation>
    </message>
    <message>
        <source>H Shape</source>
        <translation>Forma H</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Import DXF</source>
        <translation>Importar DXF</translation>
    </message>
    <message>
        <source>The thickness can not larger than chamfer radius, please check the parameters</source>
        <translation>El espesor no puede superar el radio del chaflán; revise los parámetros</translation>
    </message>
    <message>
        <source>Graph files (*.dxf)</source>
        <translation>Archivos de dibujo (*.dxf)</translation>
    </message>
</context>
<context>
    <name>CNewRailComponentDlg</name>
    <message>
        <source>Please set pipe parameters</source>
        <translation>Indique los parámetros del tubo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The thickness can not larger than chamfer radius, please check the parameters</source>
        <translation>El espesor no puede superar el radio del chaflán; revise los parámetros</translation>
    </message>
    <message>
        <source>The Montant Size Cannot Be Greater Than The Crosspiece Size</source>
        <translation>El tamaño del montante no puede ser mayor que el del travesaño</translation>
    </message>
</context>
<context>
    <name>CNodePointCmd</name>
    <message>
        <source>Set Node Point</source>
        <translation>Fijar nodo</translation>
    </message>
</context>
<context>
    <name>COffsetContourCmd</name>
    <message>
        <source>Contour Offset</source>
        <translation>Desplazar contorno</translation>
    </message>
</context>
<context>
    <name>COpenFileDlg</name>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
</context>
<context>
    <name>CPLCConfigDlg</name>
    <message>
        <source>Enable Plc</source>
        <translation>Activar PLC</translation>
    </message>
    <message>
        <source>Insert After</source>
        <translation>Insertar después</translation>
    </message>
    <message>
        <source>Insert Before</source>
        <translation>Insertar antes</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Row %1 holds no complete step of a registered action: the program was not saved</source>
        <translation>La fila %1 no contiene un paso completo de una acción registrada: el programa no se guardó</translation>
    </message>
    <message>
        <source>The PLC parameter file could not be written</source>
        <translation>No se pudo escribir el archivo de parámetros PLC</translation>
    </message>
    <message>
        <source>Save current changed settings?</source>
        <translation>¿Guardar los ajustes modificados?</translation>
    </message>
    <message>
        <source>Not the correct file type</source>
        <translation>Tipo de archivo incorrecto</translation>
    </message>
    <message>
        <source>System parameters import Failed</source>
        <translation>Falló la importación de los parámetros del sistema</translation>
    </message>
    <message>
        <source>System parameters import OK</source>
        <translation>Parámetros del sistema importados</translation>
    </message>
    <message>
        <source>System parameters export OK</source>
        <translation>Parámetros del sistema exportados</translation>
    </message>
    <message>
        <source>System parameters export Failed</source>
        <translation>Falló la exportación de los parámetros del sistema</translation>
    </message>
</context>
<context>
    <name>CPRXStatusDlg</name>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source> / </source>
        <translation> / </translation>
    </message>
    <message>
        <source>PRX ADD</source>
        <translation>DIR. PRX</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>VALOR</translation>
    </message>
    <message>
        <source>INDEX</source>
        <translation>ÍNDICE</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFORMACIÓN</translation>
    </message>
</context>
<context>
    <name>CParaGroupWidget</name>
    <message>
        <source>PWM (%)</source>
        <translation>PWM (%)</translation>
    </message>
    <message>
        <source>Freq (%)</source>
        <translation>Frecuencia (%)</translation>
    </message>
    <message>
        <source>Speed (%)</source>
        <translation>Velocidad (%)</translation>
    </message>
</context>
<context>
    <name>CPreviewFileDlg</name>
    <message>
        <source>Select Files</source>
        <translation>Seleccionar archivos</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Fault File!</source>
        <translation>¡Archivo erróneo!</translation>
    </message>
</context>
<context>
    <name>CPulseEqFrame</name>
    <message>
        <source>pulse /</source>
        <translation>pulsos /</translation>
    </message>
</context>
<context>
    <name>CPwdVerifyDlg</name>
    <message>
        <source>Please Input Password</source>
        <translation>Introduzca la contraseña</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Password is error</source>
        <translation>Contraseña incorrecta</translation>
    </message>
</context>
<context>
    <name>CQuickDrawDlg</name>
    <message>
        <source>Graph files (*.tbf *.iges *.igs);;Tube Graph files (*.tbf);;IGES files (*.iges *.igs)</source>
        <translation>Archivos de dibujo (*.tbf *.iges *.igs);;Archivos de tubo (*.tbf);;Archivos IGES (*.iges *.igs)</translation>
    </message>
    <message>
        <source>Tube Graph files (*.tbf);;IGES files (*.iges *.igs)</source>
        <translation>Archivos de tubo (*.tbf);;Archivos IGES (*.iges *.igs)</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Obround</source>
        <translation>Oblongo</translation>
    </message>
    <message>
        <source>Elips</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Vgroove</source>
        <translation>Ranura en V</translation>
    </message>
    <message>
        <source>ReleaseVgroove</source>
        <translation>Ranura en V de alivio</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Medir</translation>
    </message>
    <message>
        <source>RotateView</source>
        <translation>Girar vista</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Rodar</translation>
    </message>
    <message>
        <source>Circle Tube</source>
        <translation>Tubo redondo</translation>
    </message>
    <message>
        <source>Rectangle Tube</source>
        <translation>Tubo rectangular</translation>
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
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Main Tube</source>
        <translation>Tubo principal</translation>
    </message>
    <message>
        <source>Branch Tube</source>
        <translation>Tubo de derivación</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Graph Loading......</source>
        <translation>Cargando dibujo...</translation>
    </message>
</context>
<context>
    <name>CRegItemWidget</name>
    <message>
        <source>Input value is not between (%1 - %2)</source>
        <translation>El valor no está entre (%1 - %2)</translation>
    </message>
</context>
<context>
    <name>CRemoveContourCmd</name>
    <message>
        <source>Delete Line</source>
        <translation>Borrar línea</translation>
    </message>
</context>
<context>
    <name>CRemoveSurfaceCorrectCmd</name>
    <message>
        <source>Remove Surface-Center-Correction position</source>
        <translation>Quitar posición de corrección del centro de cara</translation>
    </message>
</context>
<context>
    <name>CReverseContourCmd</name>
    <message>
        <source>Reverse Direction</source>
        <translation>Invertir dirección</translation>
    </message>
</context>
<context>
    <name>CReverseOutSideCmd</name>
    <message>
        <source>Reverse In/Out</source>
        <translation>Invertir interior/exterior</translation>
    </message>
</context>
<context>
    <name>CRotateCenterDlg</name>
    <message>
        <source>Standard Rotate Center Settings</source>
        <translation>Ajustes del centro de rotación patrón</translation>
    </message>
    <message>
        <source>Do you want to get current X/B axis position?</source>
        <translation>¿Desea tomar la posición actual de los ejes X/B?</translation>
    </message>
    <message>
        <source>Do you want to get current Y axis position?</source>
        <translation>¿Desea tomar la posición actual del eje Y?</translation>
    </message>
    <message>
        <source>Get Current X/B Pos</source>
        <translation>Tomar posición X/B actual</translation>
    </message>
    <message>
        <source>Get Current Y Pos</source>
        <translation>Tomar posición Y actual</translation>
    </message>
    <message>
        <source>Get Tail Mode X/B Pos</source>
        <translation>Tomar posición X/B en modo cola</translation>
    </message>
    <message>
        <source>Get Tail Mode Y Pos</source>
        <translation>Tomar posición Y en modo cola</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CRulerCmd</name>
    <message>
        <source>Selected Point: (%1, %2, %3)</source>
        <translation>Punto seleccionado: (%1, %2, %3)</translation>
    </message>
    <message>
        <source>X: %1, Y: %2, Z: %3, Length: %4</source>
        <translation>X: %1, Y: %2, Z: %3, longitud: %4</translation>
    </message>
    <message>
        <source>Measure Results %1 mm</source>
        <translation>Resultado de la medida %1 mm</translation>
    </message>
</context>
<context>
    <name>CSaveFileDlg</name>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
</context>
<context>
    <name>CSeekCenterDlg</name>
    <message>
        <source>Please confirm the laser header is on the long side</source>
        <translation>Confirme que el cabezal láser está sobre el lado largo</translation>
    </message>
    <message>
        <source>Get Current Y Pos</source>
        <translation>Tomar posición Y actual</translation>
    </message>
    <message>
        <source>Adv Settings</source>
        <translation>Ajustes avanzados</translation>
    </message>
    <message>
        <source>Multi-Pts Seek</source>
        <translation>Búsqueda por varios puntos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Do you want to get current Y axis position?</source>
        <translation>¿Desea tomar la posición actual del eje Y?</translation>
    </message>
</context>
<context>
    <name>CSeekRotateMechCenterDlg</name>
    <message>
        <source>Seek Rotate Mech Center</source>
        <translation>Buscar el centro mecánico de rotación</translation>
    </message>
    <message>
        <source>Function Description</source>
        <translation>Descripción de la función</translation>
    </message>
    <message>
        <source>1.By using standard Square tube to calibrate the B-axis center, the coordinates of the mechanical B-axis rotation center can be automatically determined</source>
        <translation>1. Calibrando el centro del eje B con un tubo cuadrado patrón se obtienen automáticamente las coordenadas del centro mecánico de rotación del eje B</translation>
    </message>
    <message>
        <source>2.After the mechanical installation is completed, only the first use requires calibration of the B-axis center</source>
        <translation>2. Tras el montaje mecánico, solo el primer uso requiere calibrar el centro del eje B</translation>
    </message>
    <message>
        <source>3.After saving the correct mechanical B-axis center coordinates, it is only necessary to recalibrate the B-axis center when there is a mechanical deviation</source>
        <translation>3. Guardadas las coordenadas correctas del centro mecánico del eje B, solo hay que recalibrar si aparece una desviación mecánica</translation>
    </message>
    <message>
        <source>4.Changing the pipe does not require recalibrating the B-axis center, only a centering action is needed to find the deviation of the pipe</source>
        <translation>4. Cambiar de tubo no requiere recalibrar el centro del eje B; basta un centrado para hallar la desviación del tubo</translation>
    </message>
    <message>
        <source>Matters needing attention</source>
        <translation>Precauciones</translation>
    </message>
    <message>
        <source>1.Please confirm that the height adjuster has been calibrated and all axes have returned to their original positions</source>
        <translation>1. Confirme que el seguidor de altura está calibrado y que todos los ejes han ido al origen</translation>
    </message>
    <message>
        <source>2.Please ensure that the cutting head nozzle is positioned directly above the pipe material</source>
        <translation>2. Asegúrese de que la boquilla del cabezal está justo encima del tubo</translation>
    </message>
    <message>
        <source>And rotate the surface of the square tube to an approximate horizontal angle</source>
        <translation>Y gire la cara del tubo cuadrado hasta quedar casi horizontal</translation>
    </message>
    <message>
        <source>Start Seek Center</source>
        <translation>Iniciar búsqueda del centro</translation>
    </message>
    <message>
        <source>Get Current X/B Pos</source>
        <translation>Tomar posición X/B actual</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Do you want to get current X/B axis position?</source>
        <translation>¿Desea tomar la posición actual de los ejes X/B?</translation>
    </message>
</context>
<context>
    <name>CSettingDlg</name>
    <message>
        <source>The access level of the password is not right</source>
        <translation>El nivel de acceso de la contraseña no es correcto</translation>
    </message>
    <message>
        <source>No Valid Data</source>
        <translation>Sin datos válidos</translation>
    </message>
</context>
<context>
    <name>CSimulator</name>
    <message>
        <source>Plan Error: %1</source>
        <translation>Error de planificación: %1</translation>
    </message>
</context>
<context>
    <name>CSingleSidedCenterDlg</name>
    <message>
        <source>Single sided center deviation setting</source>
        <translation>Ajuste de desviación del centrado por un lado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CSoftParamDlg</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>System parameters value set is error</source>
        <translation>Error al fijar el valor de los parámetros del sistema</translation>
    </message>
</context>
<context>
    <name>CStartPointCmd</name>
    <message>
        <source>Set Start Point</source>
        <translation>Fijar punto inicial</translation>
    </message>
    <message>
        <source>Start Point(%1, %2)</source>
        <translation>Punto inicial (%1, %2)</translation>
    </message>
</context>
<context>
    <name>CSysRemoter</name>
    <message>
        <source>Remoter connected</source>
        <translation>Mando a distancia conectado</translation>
    </message>
    <message>
        <source>Remoter disconnected</source>
        <translation>Mando a distancia desconectado</translation>
    </message>
    <message>
        <source>Hid Start</source>
        <translation>Mando: iniciar</translation>
    </message>
    <message>
        <source>Hid Pause</source>
        <translation>Mando: pausa</translation>
    </message>
    <message>
        <source>Hid Dry Cut</source>
        <translation>Mando: recorrido en vacío</translation>
    </message>
    <message>
        <source>Hid Stop</source>
        <translation>Mando: detener</translation>
    </message>
    <message>
        <source>Hid Gas</source>
        <translation>Mando: gas</translation>
    </message>
    <message>
        <source>Hid ZF Follow</source>
        <translation>Mando: seguimiento ZF</translation>
    </message>
    <message>
        <source>Hid Laser Gate</source>
        <translation>Mando: obturador láser</translation>
    </message>
    <message>
        <source>Hid Laser On</source>
        <translation>Mando: encender láser</translation>
    </message>
    <message>
        <source>Hid Return Dock Pt</source>
        <translation>Mando: volver al punto de reposo</translation>
    </message>
    <message>
        <source>Hid Emergency Stop</source>
        <translation>Mando: parada de emergencia</translation>
    </message>
    <message>
        <source>Hid Back</source>
        <translation>Mando: retroceder</translation>
    </message>
    <message>
        <source>Hid ZF Go Origin</source>
        <translation>Mando: ZF al origen</translation>
    </message>
    <message>
        <source>Hid Custom Fn</source>
        <translation>Mando: Fn personalizada</translation>
    </message>
    <message>
        <source>Hid Forward</source>
        <translation>Mando: avanzar</translation>
    </message>
    <message>
        <source>Hid A Plus</source>
        <translation>Mando: A+</translation>
    </message>
    <message>
        <source>Hid Y Plus</source>
        <translation>Mando: Y+</translation>
    </message>
    <message>
        <source>Hid Z Plus</source>
        <translation>Mando: Z+</translation>
    </message>
    <message>
        <source>Hid Border</source>
        <translation>Mando: borde</translation>
    </message>
    <message>
        <source>Hid X Sub</source>
        <translation>Mando: X-</translation>
    </message>
    <message>
        <source>Hid X Plus</source>
        <translation>Mando: X+</translation>
    </message>
    <message>
        <source>Hid A Sub</source>
        <translation>Mando: A-</translation>
    </message>
    <message>
        <source>Hid Y Sub</source>
        <translation>Mando: Y-</translation>
    </message>
    <message>
        <source>Hid Z Sub</source>
        <translation>Mando: Z-</translation>
    </message>
    <message>
        <source>Hid Red Light</source>
        <translation>Mando: luz roja</translation>
    </message>
    <message>
        <source>Hid Break Point</source>
        <translation>Mando: punto de parada</translation>
    </message>
    <message>
        <source>Hid Return Center Point</source>
        <translation>Mando: volver al centro</translation>
    </message>
    <message>
        <source>Hid Seek Center</source>
        <translation>Mando: buscar centro</translation>
    </message>
    <message>
        <source>Hid ZF Calib</source>
        <translation>Mando: calibrar ZF</translation>
    </message>
    <message>
        <source>Hid Middle Chuck Clamp/Loose</source>
        <translation>Mando: sujetar/soltar mandril central</translation>
    </message>
    <message>
        <source>Hid Main Chuck Clamp/Loose</source>
        <translation>Mando: sujetar/soltar mandril principal</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Tail Chuck Clamp/Loose</source>
        <translation>Sujetar/soltar mandril trasero</translation>
    </message>
    <message>
        <source>Holder 1 Up/Down</source>
        <translation>Soporte 1 subir/bajar</translation>
    </message>
    <message>
        <source>Holder 2 Up/Down</source>
        <translation>Soporte 2 subir/bajar</translation>
    </message>
    <message>
        <source>Holder 3 Up/Down</source>
        <translation>Soporte 3 subir/bajar</translation>
    </message>
    <message>
        <source>All Holders Up/Down</source>
        <translation>Todos los soportes subir/bajar</translation>
    </message>
</context>
<context>
    <name>CTQMainService</name>
    <message>
        <source>The Y axis is not go origin, the axis has the risk of crash, are you sure continue?</source>
        <translation>El eje Y no ha ido al origen y podría chocar. ¿Continuar?</translation>
    </message>
    <message>
        <source>Y Axis is not in safe position, the holder %1 can not action</source>
        <translation>El eje Y no está en posición segura; el soporte %1 no puede moverse</translation>
    </message>
    <message>
        <source>The layer button &quot;%1&quot; names no layer, nothing is done</source>
        <translation>El botón de capa &quot;%1&quot; no corresponde a ninguna capa; no se hace nada</translation>
    </message>
    <message>
        <source>No valid tube graph data</source>
        <translation>No hay datos válidos del dibujo del tubo</translation>
    </message>
    <message>
        <source>The system will go origin automatically, continue?</source>
        <translation>El sistema irá al origen automáticamente. ¿Continuar?</translation>
    </message>
    <message>
        <source>Ping %1 failed: %2</source>
        <translation>Ping a %1 fallido: %2</translation>
    </message>
    <message>
        <source>the ping program cannot be started</source>
        <translation>no se puede iniciar el programa ping</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sin respuesta</translation>
    </message>
    <message>
        <source>Ping %1 succeeded</source>
        <translation>Ping a %1 correcto</translation>
    </message>
    <message>
        <source>No valid graphic data, process can not start</source>
        <translation>No hay datos gráficos válidos; el proceso no puede empezar</translation>
    </message>
    <message>
        <source>Current graphics size is not in X axis normal range, process can not start</source>
        <translation>Las medidas del dibujo salen del rango normal del eje X; el proceso no puede empezar</translation>
    </message>
    <message>
        <source>Current graphics size is not in Y axis normal range, process can not start</source>
        <translation>Las medidas del dibujo salen del rango normal del eje Y; el proceso no puede empezar</translation>
    </message>
    <message>
        <source>System is running, please stop process first</source>
        <translation>El sistema está en marcha; detenga antes el proceso</translation>
    </message>
    <message>
        <source>Do you want to exit the system?</source>
        <translation>¿Desea salir del sistema?</translation>
    </message>
    <message>
        <source>Do you want to save current graphics?</source>
        <translation>¿Desea guardar el dibujo actual?</translation>
    </message>
    <message>
        <source>The access level of the password is not right</source>
        <translation>El nivel de acceso de la contraseña no es correcto</translation>
    </message>
    <message>
        <source>Please push the LEFT and RIGHT button simultaneously</source>
        <translation>Pulse los botones IZQUIERDO y DERECHO a la vez</translation>
    </message>
    <message>
        <source>The computer&apos;s IP set done</source>
        <translation>Configuración IP del equipo terminada</translation>
    </message>
    <message>
        <source>Please load graphics before add contour</source>
        <translation>Cargue un dibujo antes de añadir un contorno</translation>
    </message>
    <message>
        <source>This tube do not support add contour</source>
        <translation>Este tubo no admite añadir contornos</translation>
    </message>
    <message>
        <source>Failed to import %1</source>
        <translation>No se pudo importar %1</translation>
    </message>
    <message>
        <source>Graph Loading......</source>
        <translation>Cargando dibujo...</translation>
    </message>
    <message>
        <source>Unknown file type</source>
        <translation>Tipo de archivo desconocido</translation>
    </message>
    <message>
        <source>Failed to open %1</source>
        <translation>No se pudo abrir %1</translation>
    </message>
    <message>
        <source>Failed to open %1: %2</source>
        <translation>No se pudo abrir %1: %2</translation>
    </message>
    <message>
        <source>A nest result is saved as a tube graph file only</source>
        <translation>Un resultado de anidado solo se guarda como archivo de dibujo de tubo</translation>
    </message>
    <message>
        <source>Failed to save %1</source>
        <translation>No se pudo guardar %1</translation>
    </message>
    <message>
        <source>Failed to save %1: %2</source>
        <translation>No se pudo guardar %1: %2</translation>
    </message>
    <message>
        <source>The tube can not be built from these sizes</source>
        <translation>No se puede construir el tubo con estas medidas</translation>
    </message>
    <message>
        <source>The project is saved inside %1 only, %2 is refused</source>
        <translation>El proyecto solo se guarda dentro de %1; %2 se rechaza</translation>
    </message>
    <message>
        <source>PRX Update Files (*.tqb)</source>
        <translation>Archivos de actualización PRX (*.tqb)</translation>
    </message>
    <message>
        <source>HVT Update Files (*.zfb)</source>
        <translation>Archivos de actualización del seguidor (*.zfb)</translation>
    </message>
    <message>
        <source>The PRX hardware version of controller is too old, click ok and the hardware will be updated automatically</source>
        <translation>La versión de hardware PRX del controlador es antigua; pulse Aceptar y se actualizará automáticamente</translation>
    </message>
    <message>
        <source>The HVT hardware version of controller is too old, click ok and the hardware will be updated automatically</source>
        <translation>La versión de hardware del seguidor es antigua; pulse Aceptar y se actualizará automáticamente</translation>
    </message>
    <message>
        <source>PRX Hardware Update failed, please check the device</source>
        <translation>Falló la actualización del hardware PRX; revise el dispositivo</translation>
    </message>
    <message>
        <source>PRX Hardware Update OK, the hardware will restart</source>
        <translation>Actualización del hardware PRX correcta; el equipo se reiniciará</translation>
    </message>
    <message>
        <source>HVT Hardware Update failed, please check the device</source>
        <translation>Falló la actualización del hardware del seguidor; revise el dispositivo</translation>
    </message>
    <message>
        <source>HVT Hardware Update OK, the hardware will restart</source>
        <translation>Actualización del seguidor correcta; el equipo se reiniciará</translation>
    </message>
    <message>
        <source>The file is not valid, the update can not start</source>
        <translation>El archivo no es válido; la actualización no puede empezar</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Actualizando...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Mark Pt %1</source>
        <translation>Punto de marca %1</translation>
    </message>
    <message>
        <source>This operation will reset all parameters of the regulator. Do you want to continue?</source>
        <translation>Esta operación restablecerá todos los parámetros del regulador. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Joystick custom function &quot;%1&quot; is not one of the offered functions, nothing is done</source>
        <translation>La función personalizada del joystick &quot;%1&quot; no es una de las ofrecidas; no se hace nada</translation>
    </message>
    <message>
        <source>Save current position as mark point?</source>
        <translation>¿Guardar la posición actual como punto de marca?</translation>
    </message>
    <message>
        <source>%1 is X: %2 Y: %3 B: %4</source>
        <translation>%1 es X: %2 Y: %3 B: %4</translation>
    </message>
    <message>
        <source>The axis has not go origin, the axis has the risk of crash, are you sure continue to move?</source>
        <translation>El eje no ha ido al origen y podría chocar. ¿Seguro que desea moverlo?</translation>
    </message>
    <message>
        <source>Enable %1, the point has not been initialized</source>
        <translation>Activar %1: el punto no está inicializado</translation>
    </message>
    <message>
        <source>Enable %1, the point is X: %2 Y: %3 B: %4</source>
        <translation>Activar %1: el punto es X: %2 Y: %3 B: %4</translation>
    </message>
    <message>
        <source>Axis move refused: a value is not a number</source>
        <translation>Movimiento rechazado: un valor no es un número</translation>
    </message>
    <message>
        <source>Axis move refused: the speed must be above 0</source>
        <translation>Movimiento rechazado: la velocidad debe ser mayor que 0</translation>
    </message>
    <message>
        <source>Axis move refused: X %1 is outside the travel</source>
        <translation>Movimiento rechazado: X %1 está fuera del recorrido</translation>
    </message>
    <message>
        <source>Axis move refused: Y %1 is outside the travel</source>
        <translation>Movimiento rechazado: Y %1 está fuera del recorrido</translation>
    </message>
    <message>
        <source>Output %1 is not a configured port, it is not switched</source>
        <translation>La salida %1 no es un puerto configurado; no se conmuta</translation>
    </message>
    <message>
        <source>%1Origin Point (X%2, Z%3, B%4), Rotate Center (X%5, Z%6)</source>
        <translation>%1Punto de origen (X%2, Z%3, B%4), centro de rotación (X%5, Z%6)</translation>
    </message>
    <message>
        <source>The HVT  is not enabled, seek center is stopped</source>
        <translation>El seguidor no está activado; la búsqueda del centro se detuvo</translation>
    </message>
    <message>
        <source>This tube do not support seek center</source>
        <translation>Este tubo no admite la búsqueda del centro</translation>
    </message>
    <message>
        <source>Non idle state</source>
        <translation>No está en reposo</translation>
    </message>
    <message>
        <source>The system is not go origin, the axis coordinate may be not correct, are you sure to continue?</source>
        <translation>El sistema no ha ido al origen y las coordenadas pueden ser incorrectas. ¿Continuar?</translation>
    </message>
    <message>
        <source>No Valid Data</source>
        <translation>Sin datos válidos</translation>
    </message>
    <message>
        <source>Rotate center B position refused: the value is not a number</source>
        <translation>Posición B del centro rechazada: el valor no es un número</translation>
    </message>
    <message>
        <source>No valid basic data, The four points seek center can not process</source>
        <translation>No hay datos básicos válidos; no se puede hacer la búsqueda por cuatro puntos</translation>
    </message>
    <message>
        <source>The four points seek center can not process</source>
        <translation>No se puede hacer la búsqueda del centro por cuatro puntos</translation>
    </message>
    <message>
        <source>The five points level seek center can not process</source>
        <translation>No se puede hacer la búsqueda nivelada por cinco puntos</translation>
    </message>
    <message>
        <source>Seek center failed: %1</source>
        <translation>Falló la búsqueda del centro: %1</translation>
    </message>
    <message>
        <source>Seek center failed: %1 probes measured, %2 needed</source>
        <translation>Falló la búsqueda del centro: %1 palpaciones medidas, se necesitan %2</translation>
    </message>
    <message>
        <source>Four Points Seek Center Done, </source>
        <translation>Búsqueda por cuatro puntos terminada, </translation>
    </message>
    <message>
        <source>Five Points Level Seek Center Done, </source>
        <translation>Búsqueda nivelada por cinco puntos terminada, </translation>
    </message>
    <message>
        <source>Graph Nesting......</source>
        <translation>Anidando dibujo...</translation>
    </message>
    <message>
        <source>Contours has not been sorted automatically, please execute automatical sort first</source>
        <translation>Los contornos no están ordenados; ejecute antes el orden automático</translation>
    </message>
    <message>
        <source>Main window is not active, please active the main window first</source>
        <translation>La ventana principal no está activa; actívela primero</translation>
    </message>
    <message>
        <source>Please load graphics before start</source>
        <translation>Cargue un dibujo antes de empezar</translation>
    </message>
    <message>
        <source>The XY axis has not go origin, the axis has the risk of crash, are you sure continue to process?</source>
        <translation>Los ejes XY no han ido al origen y podrían chocar. ¿Seguro que desea procesar?</translation>
    </message>
    <message>
        <source>%1: Actual Time: %2 s</source>
        <translation>%1: tiempo real: %2 s</translation>
    </message>
    <message>
        <source>Currently in processing or paused state</source>
        <translation>Actualmente en proceso o en pausa</translation>
    </message>
    <message>
        <source>Path plan error: %1</source>
        <translation>Error de planificación de trayectoria: %1</translation>
    </message>
    <message>
        <source>No recorded process state was found, the process can not be resumed</source>
        <translation>No se encontró ningún estado de proceso registrado; no se puede reanudar</translation>
    </message>
    <message>
        <source>Remoter disconnected</source>
        <translation>Mando a distancia desconectado</translation>
    </message>
    <message>
        <source>Axis Jog Stop</source>
        <translation>Parada del avance manual del eje</translation>
    </message>
    <message>
        <source>ZF Jog Stop</source>
        <translation>Parada del avance manual ZF</translation>
    </message>
    <message>
        <source>Laser Off</source>
        <translation>Láser apagado</translation>
    </message>
    <message>
        <source>PRX is not connected, Do you want to reconnect PRX Device?</source>
        <translation>PRX no está conectado. ¿Desea volver a conectarlo?</translation>
    </message>
    <message>
        <source>ZF is not connected, Do you want to reconnect ZF Device?</source>
        <translation>ZF no está conectado. ¿Desea volver a conectarlo?</translation>
    </message>
    <message>
        <source>AF is not connected, Do you want to reconnect AF Device?</source>
        <translation>AF no está conectado. ¿Desea volver a conectarlo?</translation>
    </message>
    <message>
        <source>No contour to process</source>
        <translation>No hay contornos que procesar</translation>
    </message>
    <message>
        <source>The zero point has not been initialized, system can not move</source>
        <translation>El punto cero no está inicializado; el sistema no puede moverse</translation>
    </message>
    <message>
        <source>Break point is invalid</source>
        <translation>El punto de parada no es válido</translation>
    </message>
    <message>
        <source>Current break point position is not in X axis normal range, action can not start</source>
        <translation>La posición del punto de parada sale del rango normal del eje X; no se puede empezar</translation>
    </message>
    <message>
        <source>Current break point position is not in Y axis normal range, action can not start</source>
        <translation>La posición del punto de parada sale del rango normal del eje Y; no se puede empezar</translation>
    </message>
    <message>
        <source>B Axis dual servo is not synchronized, continue move?</source>
        <translation>Los servos dobles del eje B no están sincronizados. ¿Seguir moviendo?</translation>
    </message>
    <message>
        <source>The HVT  is not enabled, Adjust flat is stopped</source>
        <translation>El seguidor no está activado; la nivelación se detuvo</translation>
    </message>
    <message>
        <source>The recent process will recovery, continue?</source>
        <translation>Se recuperará el último proceso. ¿Continuar?</translation>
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
        <translation>Cantidad procesada: %1</translation>
    </message>
    <message>
        <source>Cycle Index Number: %1</source>
        <translation>Ciclo: %1</translation>
    </message>
    <message>
        <source>HVT: Disabled</source>
        <translation>Seguidor: desactivado</translation>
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
        <translation>ECH: desactivado</translation>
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
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Adv Select</source>
        <translation>Selección avanzada</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>DI function (%1) is triggered</source>
        <translation>Se activó la función DI (%1)</translation>
    </message>
    <message>
        <source>Holder %1 lay down failed, the process will be paused</source>
        <translation>Falló la bajada del soporte %1; el proceso se pausará</translation>
    </message>
    <message>
        <source>Holder %1 lay down failed, the move will be stopped</source>
        <translation>Falló la bajada del soporte %1; el movimiento se detendrá</translation>
    </message>
    <message>
        <source>Please load graphics before add wrap</source>
        <translation>Cargue un dibujo antes de envolver</translation>
    </message>
    <message>
        <source>This tube do not support add wrap</source>
        <translation>Este tubo no admite envolver</translation>
    </message>
    <message>
        <source>The drawing could not be wrapped: %1</source>
        <translation>No se pudo envolver el dibujo: %1</translation>
    </message>
    <message>
        <source>Coating...</source>
        <translation>Envolviendo...</translation>
    </message>
    <message>
        <source>The part can not be built: %1</source>
        <translation>No se puede construir la pieza: %1</translation>
    </message>
    <message>
        <source>no cut of the part is left</source>
        <translation>no queda ningún corte de la pieza</translation>
    </message>
    <message>
        <source>Graph Create......</source>
        <translation>Creando dibujo...</translation>
    </message>
    <message>
        <source>montant</source>
        <translation>montante</translation>
    </message>
    <message>
        <source>surface pipe</source>
        <translation>tubo pasamanos</translation>
    </message>
    <message>
        <source>column</source>
        <translation>columna</translation>
    </message>
    <message>
        <source>crosspiece</source>
        <translation>travesaño</translation>
    </message>
    <message>
        <source>The railing&apos;s %1 can not be built from these sizes</source>
        <translation>No se puede construir %1 de la barandilla con estas medidas</translation>
    </message>
    <message>
        <source>The laser is disabled in the machine parameters (Laser Connect Type), no laser was switched on</source>
        <translation>El láser está desactivado en los parámetros de la máquina (tipo de conexión del láser); no se encendió ningún láser</translation>
    </message>
    <message>
        <source>Laser On: PWM %1 %, %2 Hz</source>
        <translation>Láser encendido: PWM %1 %, %2 Hz</translation>
    </message>
    <message>
        <source>Gas %1 Off</source>
        <translation>Gas %1 cerrado</translation>
    </message>
    <message>
        <source>Gas %1 has no output port in the machine parameters, no gas was opened</source>
        <translation>El gas %1 no tiene puerto de salida en los parámetros de la máquina; no se abrió ningún gas</translation>
    </message>
    <message>
        <source>Gas %1 On: %2</source>
        <translation>Gas %1 abierto: %2</translation>
    </message>
    <message>
        <source>No axis returns to the dock point: the machine parameters enable none</source>
        <translation>Ningún eje vuelve al punto de reposo: los parámetros de la máquina no habilitan ninguno</translation>
    </message>
    <message>
        <source>Return to the dock point X: %1 Y: %2 B: %3</source>
        <translation>Volver al punto de reposo X: %1 Y: %2 B: %3</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>sin definir</translation>
    </message>
    <message>
        <source>Graph files (*.tbf *.iges *.igs);;Tube Graph files (*.tbf);;IGES files (*.iges *.igs)</source>
        <translation>Archivos de dibujo (*.tbf *.iges *.igs);;Archivos de tubo (*.tbf);;Archivos IGES (*.iges *.igs)</translation>
    </message>
    <message>
        <source>Graph files (*.dxf)</source>
        <translation>Archivos de dibujo (*.dxf)</translation>
    </message>
    <message>
        <source>Tube Graph files (*.tbf);;IGES files (*.iges *.igs)</source>
        <translation>Archivos de tubo (*.tbf);;Archivos IGES (*.iges *.igs)</translation>
    </message>
    <message>
        <source>Graph files (*.tbf *.3dprj *.iges *.igs);;Tube Graph files (*.tbf);;Project files (*.3dprj);;IGES files (*.iges *.igs)</source>
        <translation>Archivos de dibujo (*.tbf *.3dprj *.iges *.igs);;Archivos de tubo (*.tbf);;Archivos de proyecto (*.3dprj);;Archivos IGES (*.iges *.igs)</translation>
    </message>
    <message>
        <source>Tube Graph files (*.tbf)</source>
        <translation>Archivos de tubo (*.tbf)</translation>
    </message>
    <message>
        <source>The part spans X %1 to %2 mm at the process origin X %3 mm, the X travel is %4 to %5 mm; the origin X is %6 + %7 - %8 - %9</source>
        <translation>La pieza ocupa en X de %1 a %2 mm con el origen de proceso en X %3 mm, el recorrido de X va de %4 a %5 mm; el origen X es %6 + %7 - %8 - %9</translation>
    </message>
    <message>
        <source>%1 X Offset %2 Z Offset %3</source>
        <translation>%1 Desplazamiento X %2 Desplazamiento Z %3</translation>
    </message>
    <message>
        <source>%1 TubeManuOrigin RotateCenter X %2 Z %3</source>
        <translation>%1 Origen manual del tubo, centro de rotación X %2 Z %3</translation>
    </message>
    <message>
        <source>%1 NewManuOrigin RotateCenter X %2 Z %3</source>
        <translation>%1 Nuevo origen manual, centro de rotación X %2 Z %3</translation>
    </message>
    <message>
        <source>%1 MultiPt OriginPt X %2 Z %3</source>
        <translation>%1 Punto de origen multipunto X %2 Z %3</translation>
    </message>
    <message>
        <source>Manu End</source>
        <translation>Fin del proceso manual</translation>
    </message>
    <message>
        <source>The run is not resumed: the motion card has not taken the pause, so the machine&apos;s motion is not known. Resume once the card has taken the pause, or use Stop.</source>
        <translation>La marcha no se reanuda: la tarjeta de movimiento no ha tomado la pausa, así que no se sabe si la máquina se mueve. Reanude cuando la tarjeta haya tomado la pausa, o use &quot;Parar&quot;.</translation>
    </message>
    <message>
        <source>Back and Forward are refused: the motion card has not taken the pause, so the machine&apos;s motion is not known. Use them once the card has taken the pause, or use Stop.</source>
        <translation>&quot;Atrás&quot; y &quot;Avanzar&quot; se rechazan: la tarjeta de movimiento no ha tomado la pausa, así que no se sabe si la máquina se mueve. Úselos cuando la tarjeta haya tomado la pausa, o use &quot;Parar&quot;.</translation>
    </message>
    <message>
        <source>The run does not go on: the motion card did not keep its place while it was lost, so the machine&apos;s position is not known. Home the axes first; the run then goes on from its record.</source>
        <translation>La marcha no continúa: la tarjeta de movimiento no conservó su posición mientras estuvo perdida, así que no se sabe dónde está la máquina. Haga ir primero los ejes al origen; la marcha continuará entonces desde su registro.</translation>
    </message>
    <message>
        <source>No drawing was chosen to wrap: choose its DXF file in &quot;DXF File Path&quot;.</source>
        <translation>No se eligió ningún dibujo para envolver: elija su archivo DXF en &quot;Ruta del archivo DXF&quot;.</translation>
    </message>
</context>
<context>
    <name>CTitledDlg</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>CTranslatorManager</name>
    <message>
        <source>The translation %1 is missing or damaged; the texts stay in English</source>
        <translation>La traducción %1 falta o está dañada; los textos quedan en inglés</translation>
    </message>
</context>
<context>
    <name>CTubeGeneralEditCmd</name>
    <message>
        <source>Hole Tube</source>
        <translation>Agujerear tubo</translation>
    </message>
    <message>
        <source>Coat Tube</source>
        <translation>Envolver tubo</translation>
    </message>
</context>
<context>
    <name>CTubeSurfaceCorrectCmd</name>
    <message>
        <source>Set Surface-Center-Correction position</source>
        <translation>Fijar posición de corrección del centro de cara</translation>
    </message>
</context>
<context>
    <name>CVirtualMachine</name>
    <message>
        <source>The step &quot;%1&quot; needs more arguments than it was given; it failed.</source>
        <translation>El paso &quot;%1&quot; necesita más argumentos de los recibidos; falló.</translation>
    </message>
    <message>
        <source>The card refused the motion items %1 times (result %2); the run is paused.</source>
        <translation>La tarjeta rechazó los elementos de movimiento %1 veces (resultado %2); la marcha está en pausa.</translation>
    </message>
    <message>
        <source>The card halted at the unknown work-part command %1; the run is paused.</source>
        <translation>La tarjeta se detuvo en la orden de pieza desconocida %1; la marcha está en pausa.</translation>
    </message>
    <message>
        <source>The %1 axis is not enabled, relative move can not process</source>
        <translation>El eje %1 no está habilitado; no se puede hacer el movimiento relativo</translation>
    </message>
    <message>
        <source>The %1 axis is not enabled, absolute move can not process</source>
        <translation>El eje %1 no está habilitado; no se puede hacer el movimiento absoluto</translation>
    </message>
    <message>
        <source>The %1 axis is not enabled, go origin can not process</source>
        <translation>El eje %1 no está habilitado; no puede ir al origen</translation>
    </message>
    <message>
        <source>Return Mark Pt</source>
        <translation>Volver al punto de marca</translation>
    </message>
    <message>
        <source>mark point</source>
        <translation>punto de marca</translation>
    </message>
    <message>
        <source>Extension Axis Move Rel</source>
        <translation>Movimiento relativo del eje de extensión</translation>
    </message>
    <message>
        <source>Extension Axis Move Abs</source>
        <translation>Movimiento absoluto del eje de extensión</translation>
    </message>
    <message>
        <source>Axis Go Origin</source>
        <translation>Eje al origen</translation>
    </message>
    <message>
        <source>extension axis</source>
        <translation>eje de extensión</translation>
    </message>
    <message>
        <source>Set DO %1</source>
        <translation>Fijar DO %1</translation>
    </message>
    <message>
        <source>Set DA %1</source>
        <translation>Fijar DA %1</translation>
    </message>
    <message>
        <source>Set PWM</source>
        <translation>Fijar PWM</translation>
    </message>
    <message>
        <source>No work frame can be computed: the command hub has not registered it; the step failed.</source>
        <translation>No se puede calcular el sistema de la pieza: el centro de órdenes no lo registró; el paso falló.</translation>
    </message>
    <message>
        <source>Axis %1 is not an axis of the card; the move failed.</source>
        <translation>El eje %1 no es un eje de la tarjeta; el movimiento falló.</translation>
    </message>
    <message>
        <source>The move does not fit the card&apos;s pulse range; it failed.</source>
        <translation>El movimiento no cabe en el rango de pulsos de la tarjeta; falló.</translation>
    </message>
    <message>
        <source>The card did not confirm the move (result %1); it failed.</source>
        <translation>La tarjeta no confirmó el movimiento (resultado %1); falló.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not confirmed (answer %2); the step failed.</source>
        <translation>&quot;%1&quot; no se confirmó (respuesta %2); el paso falló.</translation>
    </message>
    <message>
        <source>Axis Move Rel Pulse X: %1, Y: %2, Z: %3 A: %4 Speed %5 Acc %6</source>
        <translation>Movimiento relativo en pulsos X: %1, Y: %2, Z: %3 A: %4 velocidad %5 aceleración %6</translation>
    </message>
    <message>
        <source>Adjust Flat</source>
        <translation>Nivelar</translation>
    </message>
    <message>
        <source>Seek Center</source>
        <translation>Búsqueda del centro</translation>
    </message>
    <message>
        <source>Rotate Mech Center</source>
        <translation>Girar al centro mecánico</translation>
    </message>
    <message>
        <source>%1: %2 seek passes in fast mode, limited to %3</source>
        <translation>%1: %2 pasadas de búsqueda en modo rápido, limitadas a %3</translation>
    </message>
    <message>
        <source>Single Side Seek Center</source>
        <translation>Búsqueda del centro por un lado</translation>
    </message>
    <message>
        <source>Multi Pt Seek Center</source>
        <translation>Búsqueda del centro por varios puntos</translation>
    </message>
    <message>
        <source>Four Pt Seek Center</source>
        <translation>Búsqueda del centro por cuatro puntos</translation>
    </message>
    <message>
        <source>Four Pt Seek Center Start</source>
        <translation>Inicio de búsqueda del centro por cuatro puntos</translation>
    </message>
    <message>
        <source>Five Pt Level Seek Center</source>
        <translation>Búsqueda del centro nivelada por cinco puntos</translation>
    </message>
    <message>
        <source>Five Pt Level Seek Center Start</source>
        <translation>Inicio de búsqueda nivelada por cinco puntos</translation>
    </message>
    <message>
        <source>Return to Rotate Center B </source>
        <translation>Volver B al centro de rotación </translation>
    </message>
    <message>
        <source>Chuck clamp</source>
        <translation>sujetar el mandril</translation>
    </message>
    <message>
        <source>Chuck Clamp</source>
        <translation>Sujetar mandril</translation>
    </message>
    <message>
        <source>Wait Chuck Clamp Done</source>
        <translation>Esperar fin de sujeción del mandril</translation>
    </message>
    <message>
        <source>Chuck loose</source>
        <translation>soltar el mandril</translation>
    </message>
    <message>
        <source>Chuck Loose</source>
        <translation>Soltar mandril</translation>
    </message>
    <message>
        <source>Wait Chuck Loose Done</source>
        <translation>Esperar fin de liberación del mandril</translation>
    </message>
    <message>
        <source>Holder lift up</source>
        <translation>subir el soporte</translation>
    </message>
    <message>
        <source>Holder Lift Up</source>
        <translation>Subir soporte</translation>
    </message>
    <message>
        <source>Holder lay down</source>
        <translation>bajar el soporte</translation>
    </message>
    <message>
        <source>Holder Lay Down</source>
        <translation>Bajar soporte</translation>
    </message>
    <message>
        <source>All holders lift up</source>
        <translation>subir todos los soportes</translation>
    </message>
    <message>
        <source>All Holder Lift Up</source>
        <translation>Subir todos los soportes</translation>
    </message>
    <message>
        <source>Wait All Holder Lift Up Done</source>
        <translation>Esperar subida de todos los soportes</translation>
    </message>
    <message>
        <source>All holders lay down</source>
        <translation>bajar todos los soportes</translation>
    </message>
    <message>
        <source>All Holder Lay Down</source>
        <translation>Bajar todos los soportes</translation>
    </message>
    <message>
        <source>Wait All Holder Lay Down Done</source>
        <translation>Esperar bajada de todos los soportes</translation>
    </message>
    <message>
        <source>The devices can not be %1 while the machine is busy (state %2), please stop process first</source>
        <translation>Los dispositivos no pueden quedar %1 con la máquina ocupada (estado %2); detenga antes el proceso</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>desconectados</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>conectados</translation>
    </message>
    <message>
        <source>The axis index %1 of axis %2 is outside 0 to 15; the card&apos;s axis configuration was not written</source>
        <translation>El índice %1 del eje %2 está fuera de 0 a 15; no se escribió la configuración de ejes de la tarjeta</translation>
    </message>
    <message>
        <source>The auto-focus axis index %1 is not an axis of the extension card (0 to 3)</source>
        <translation>El índice %1 del eje de enfoque no es un eje de la tarjeta de extensión (0 a 3)</translation>
    </message>
    <message>
        <source>gives parameter %1 the value &quot;%2&quot;, which is no whole number of 32 bits</source>
        <translation>da al parámetro %1 el valor &quot;%2&quot;, que no es un entero de 32 bits</translation>
    </message>
    <message>
        <source>gives parameter %1 the value &quot;%2&quot;, which lies outside its range %3 to %4</source>
        <translation>da al parámetro %1 el valor &quot;%2&quot;, fuera de su rango %3 a %4</translation>
    </message>
    <message>
        <source>gives parameter %1 the value &quot;%2&quot;, which is no number</source>
        <translation>da al parámetro %1 el valor &quot;%2&quot;, que no es un número</translation>
    </message>
    <message>
        <source>PLC group &quot;%1&quot; refused, nothing of it runs: entry %2 &quot;%3&quot; %4</source>
        <translation>Grupo PLC &quot;%1&quot; rechazado, no se ejecuta nada: entrada %2 &quot;%3&quot; %4</translation>
    </message>
    <message>
        <source>is no registered action</source>
        <translation>no es una acción registrada</translation>
    </message>
    <message>
        <source>has %1 parameters where the action takes %2</source>
        <translation>tiene %1 parámetros y la acción admite %2</translation>
    </message>
    <message>
        <source>names parameter %1 %2, which the action does not take there</source>
        <translation>indica el parámetro %1 %2, que la acción no admite ahí</translation>
    </message>
    <message>
        <source>Extend Y Axis Distance Length</source>
        <translation>Distancia adicional del eje Y</translation>
    </message>
    <message>
        <source>Middle Chuck Loose</source>
        <translation>Soltar mandril central</translation>
    </message>
    <message>
        <source>Wait Middle Chuck Loose Done</source>
        <translation>Esperar liberación del mandril central</translation>
    </message>
    <message>
        <source>Return Dock Point</source>
        <translation>Volver al punto de reposo</translation>
    </message>
    <message>
        <source>Return Mark Point</source>
        <translation>Volver al punto de marca</translation>
    </message>
    <message>
        <source>Axis Wait Move Done</source>
        <translation>Esperar fin del movimiento del eje</translation>
    </message>
    <message>
        <source>Cut Head Start</source>
        <translation>Inicio del corte de la cabeza del tubo</translation>
    </message>
    <message>
        <source>Cut Head End</source>
        <translation>Fin del corte de la cabeza del tubo</translation>
    </message>
    <message>
        <source>Feed Tube Stop Sensor Triggered</source>
        <translation>Sensor de parada de avance activado</translation>
    </message>
    <message>
        <source>Weld Seam Seek OK</source>
        <translation>Cordón encontrado</translation>
    </message>
    <message>
        <source>Weld Seam Seek Timeout Warning</source>
        <translation>Alarma por tiempo agotado buscando el cordón</translation>
    </message>
    <message>
        <source>Weld Seam Seek Timeout Error</source>
        <translation>Error por tiempo agotado buscando el cordón</translation>
    </message>
    <message>
        <source>There is no mark point %1, system can not move</source>
        <translation>No existe el punto de marca %1; el sistema no puede moverse</translation>
    </message>
    <message>
        <source>The %1 has not been initialized, system can not move</source>
        <translation>%1 no está inicializado; el sistema no puede moverse</translation>
    </message>
    <message>
        <source>The focus move does not fit the device&apos;s range; it failed.</source>
        <translation>El movimiento de enfoque no cabe en el rango del dispositivo; falló.</translation>
    </message>
    <message>
        <source>AF Write Parameter</source>
        <translation>AF escribir parámetro</translation>
    </message>
    <message>
        <source>AF Save Parameters</source>
        <translation>AF guardar parámetros</translation>
    </message>
    <message>
        <source>AF Restart</source>
        <translation>AF reiniciar</translation>
    </message>
    <message>
        <source>AF Jog</source>
        <translation>AF avance manual</translation>
    </message>
    <message>
        <source>AF Move To Focus Pos</source>
        <translation>AF a la posición de foco</translation>
    </message>
    <message>
        <source>AF Stop</source>
        <translation>AF detener</translation>
    </message>
    <message>
        <source>AF Go Origin</source>
        <translation>AF ir al origen</translation>
    </message>
    <message>
        <source>Extension Axis Stop</source>
        <translation>Detener eje de extensión</translation>
    </message>
    <message>
        <source>ZF Follow</source>
        <translation>ZF seguimiento</translation>
    </message>
    <message>
        <source>ZF Lift Up</source>
        <translation>ZF subir</translation>
    </message>
    <message>
        <source>ZF Jog</source>
        <translation>ZF avance manual</translation>
    </message>
    <message>
        <source>ZF Edge Follow</source>
        <translation>ZF seguimiento de borde</translation>
    </message>
    <message>
        <source>ZF Jog Debug</source>
        <translation>ZF avance manual de depuración</translation>
    </message>
    <message>
        <source>ZF Move Rel</source>
        <translation>ZF movimiento relativo</translation>
    </message>
    <message>
        <source>ZF Move Abs</source>
        <translation>ZF movimiento absoluto</translation>
    </message>
    <message>
        <source>ZF Stop</source>
        <translation>ZF detener</translation>
    </message>
    <message>
        <source>ZF Go Origin</source>
        <translation>ZF ir al origen</translation>
    </message>
    <message>
        <source>ZF Set Mode</source>
        <translation>ZF fijar modo</translation>
    </message>
    <message>
        <source>ZF Real Time Monitor</source>
        <translation>ZF monitor en tiempo real</translation>
    </message>
    <message>
        <source>ZF Curve Sampling</source>
        <translation>ZF muestreo de curva</translation>
    </message>
    <message>
        <source>ZF Edge Seek</source>
        <translation>ZF búsqueda de borde</translation>
    </message>
    <message>
        <source>ZF Vibration Restrain</source>
        <translation>ZF supresión de vibraciones</translation>
    </message>
    <message>
        <source>ZF Write Parameter</source>
        <translation>ZF escribir parámetro</translation>
    </message>
    <message>
        <source>HVT save parameters</source>
        <translation>guardar parámetros del seguidor</translation>
    </message>
    <message>
        <source>ZF Save Parameters</source>
        <translation>ZF guardar parámetros</translation>
    </message>
    <message>
        <source>ZF Restart</source>
        <translation>ZF reiniciar</translation>
    </message>
    <message>
        <source>HVT factory reset</source>
        <translation>restablecer el seguidor de fábrica</translation>
    </message>
    <message>
        <source>ZF Factory Reset</source>
        <translation>ZF restablecer de fábrica</translation>
    </message>
    <message>
        <source>HVT start servo calibration</source>
        <translation>iniciar la calibración del servo del seguidor</translation>
    </message>
    <message>
        <source>ZF Servo Calibration</source>
        <translation>ZF calibración del servo</translation>
    </message>
    <message>
        <source>ZF calibration without position</source>
        <translation>ZF calibración sin posición</translation>
    </message>
    <message>
        <source>ZF Calibrate</source>
        <translation>ZF calibrar</translation>
    </message>
    <message>
        <source>ZF calibration with position %1 um</source>
        <translation>ZF calibración con posición %1 um</translation>
    </message>
    <message>
        <source>HVT calibration done, the result is excellence</source>
        <translation>Calibración del seguidor terminada: resultado excelente</translation>
    </message>
    <message>
        <source>HVT calibration done, the result is good</source>
        <translation>Calibración del seguidor terminada: resultado bueno</translation>
    </message>
    <message>
        <source>HVT calibration done, the result is bad</source>
        <translation>Calibración del seguidor terminada: resultado malo</translation>
    </message>
    <message>
        <source>The HVT calibration table could not be read (result %1); calib.csv is unchanged.</source>
        <translation>No se pudo leer la tabla de calibración del seguidor (resultado %1); calib.csv no cambia.</translation>
    </message>
    <message>
        <source>The HVT calibration table could not be written to calib.csv.</source>
        <translation>No se pudo escribir la tabla de calibración del seguidor en calib.csv.</translation>
    </message>
    <message>
        <source>SignalCorrection not enabled</source>
        <translation>Corrección de señal no activada</translation>
    </message>
    <message>
        <source>SignalCorrection not executed, safePosition: %1, currentHeight: %2</source>
        <translation>Corrección de señal no ejecutada, posición segura: %1, altura actual: %2</translation>
    </message>
    <message>
        <source>SignalCorrection executed, safePosition: %1, currentHeight: %2</source>
        <translation>Corrección de señal ejecutada, posición segura: %1, altura actual: %2</translation>
    </message>
    <message>
        <source>ZF Signal Correction</source>
        <translation>ZF corrección de señal</translation>
    </message>
    <message>
        <source>Signal Compenstation %1</source>
        <translation>Compensación de señal %1</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>activada</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>desactivada</translation>
    </message>
    <message>
        <source>ZF Signal Compensation</source>
        <translation>ZF compensación de señal</translation>
    </message>
    <message>
        <source>Stage %1 is no stage of a layer; the step failed.</source>
        <translation>La etapa %1 no es una etapa de capa; el paso falló.</translation>
    </message>
    <message>
        <source>Gas type %1 does not exist; no gas was opened.</source>
        <translation>El tipo de gas %1 no existe; no se abrió ningún gas.</translation>
    </message>
    <message>
        <source>Gas On</source>
        <translation>Gas abierto</translation>
    </message>
    <message>
        <source>Gas Off</source>
        <translation>Gas cerrado</translation>
    </message>
    <message>
        <source>Side Protect Gas On</source>
        <translation>Gas de protección lateral abierto</translation>
    </message>
    <message>
        <source>Side Protect Gas Off</source>
        <translation>Gas de protección lateral cerrado</translation>
    </message>
    <message>
        <source>Laser Gate On</source>
        <translation>Obturador láser abierto</translation>
    </message>
    <message>
        <source>Laser Gate Off</source>
        <translation>Obturador láser cerrado</translation>
    </message>
    <message>
        <source>Set Peak Current</source>
        <translation>Fijar corriente de pico</translation>
    </message>
    <message>
        <source>Go origin</source>
        <translation>ir al origen</translation>
    </message>
    <message>
        <source>Axis Disable Soft Limit</source>
        <translation>Desactivar límite por software del eje</translation>
    </message>
    <message>
        <source>All Go Origin Start</source>
        <translation>Inicio de ir todo al origen</translation>
    </message>
    <message>
        <source>Wait All Holder Lay Down</source>
        <translation>Esperar bajada de todos los soportes</translation>
    </message>
    <message>
        <source>Y1/Y2 double driver disabled</source>
        <translation>Doble accionamiento Y1/Y2 desactivado</translation>
    </message>
    <message>
        <source>AF Wait Go Origin Done</source>
        <translation>AF esperar llegada al origen</translation>
    </message>
    <message>
        <source>ZF Wait Go Origin Done</source>
        <translation>ZF esperar llegada al origen</translation>
    </message>
    <message>
        <source>Ext U Axis Go Origin</source>
        <translation>Eje U de extensión ir al origen</translation>
    </message>
    <message>
        <source>Ext V Axis Go Origin</source>
        <translation>Eje V de extensión ir al origen</translation>
    </message>
    <message>
        <source>Ext U Axis Go Origin Done</source>
        <translation>Eje U de extensión en el origen</translation>
    </message>
    <message>
        <source>Ext V Axis Go Origin Done</source>
        <translation>Eje V de extensión en el origen</translation>
    </message>
    <message>
        <source>Wait All Holder Lift Up</source>
        <translation>Esperar subida de todos los soportes</translation>
    </message>
    <message>
        <source>All Go Origin Done</source>
        <translation>Todo en el origen</translation>
    </message>
    <message>
        <source>Axis Move to Rotate Center</source>
        <translation>Eje al centro de rotación</translation>
    </message>
    <message>
        <source>Axis Move to Rotate Center Done</source>
        <translation>Eje en el centro de rotación</translation>
    </message>
    <message>
        <source>Follower go origin</source>
        <translation>seguidor al origen</translation>
    </message>
    <message>
        <source>ZF Go Origin Start</source>
        <translation>ZF inicio de ir al origen</translation>
    </message>
    <message>
        <source>ZF Go Origin Done</source>
        <translation>ZF en el origen</translation>
    </message>
    <message>
        <source>Ext axis go origin</source>
        <translation>eje de extensión al origen</translation>
    </message>
    <message>
        <source>ZF Move To Safe Pos</source>
        <translation>ZF a posición segura</translation>
    </message>
    <message>
        <source>ZF Wait Move Done</source>
        <translation>ZF esperar fin del movimiento</translation>
    </message>
    <message>
        <source>Ext Axis %1 Go Origin</source>
        <translation>Eje de extensión %1 al origen</translation>
    </message>
    <message>
        <source>Ext Axis Wait Move Done</source>
        <translation>Eje de extensión esperar fin del movimiento</translation>
    </message>
    <message>
        <source>Follower calibration</source>
        <translation>calibración del seguidor</translation>
    </message>
    <message>
        <source>The safe position %1 is beyond the follower&apos;s range, the calibration can not start</source>
        <translation>La posición segura %1 está fuera del rango del seguidor; la calibración no puede empezar</translation>
    </message>
    <message>
        <source>HVT start calibration</source>
        <translation>iniciar la calibración del seguidor</translation>
    </message>
    <message>
        <source>HVT calibration Done</source>
        <translation>Calibración del seguidor terminada</translation>
    </message>
    <message>
        <source>ZF Open Suppression</source>
        <translation>ZF activar supresión</translation>
    </message>
    <message>
        <source>Sensor is valid, the axis does not need move</source>
        <translation>El sensor está activo; el eje no necesita moverse</translation>
    </message>
    <message>
        <source>Sensor is not valid, the axis start move</source>
        <translation>El sensor no está activo; el eje empieza a moverse</translation>
    </message>
    <message>
        <source>Wait sensor is valid, the axis stop move</source>
        <translation>Esperando al sensor; el eje se detiene</translation>
    </message>
    <message>
        <source>Axis move done, and sensor is not valid, the process failed</source>
        <translation>El eje terminó su movimiento y el sensor no está activo; el proceso falló</translation>
    </message>
    <message>
        <source>The axis %1 does not exist, its switch can not be waited for</source>
        <translation>El eje %1 no existe; no se puede esperar su cambio</translation>
    </message>
    <message>
        <source>The firmware can not be downloaded while the machine is busy (state %1), please stop process first</source>
        <translation>No se puede descargar el firmware con la máquina ocupada (estado %1); detenga antes el proceso</translation>
    </message>
    <message>
        <source>ZF Correct Signal</source>
        <translation>ZF corregir señal</translation>
    </message>
    <message>
        <source>HVT set signal compensation</source>
        <translation>fijar compensación de señal del seguidor</translation>
    </message>
    <message>
        <source>chuck</source>
        <translation>mandril</translation>
    </message>
    <message>
        <source>holder</source>
        <translation>soporte</translation>
    </message>
    <message>
        <source>Wait Holder Lift Up Done</source>
        <translation>Esperar subida del soporte</translation>
    </message>
    <message>
        <source>Wait Holder Lay Down Done</source>
        <translation>Esperar bajada del soporte</translation>
    </message>
    <message>
        <source>Start Loop</source>
        <translation>Iniciar bucle</translation>
    </message>
    <message>
        <source>jump index</source>
        <translation>índice de salto</translation>
    </message>
    <message>
        <source>Start Loop %1 / %2</source>
        <translation>Iniciar bucle %1 / %2</translation>
    </message>
    <message>
        <source>ZF Move To Safe Position</source>
        <translation>ZF a posición segura</translation>
    </message>
    <message>
        <source>X Axis Move To Avoid Position</source>
        <translation>Eje X a posición de evasión</translation>
    </message>
    <message>
        <source>Main Chuck Loose</source>
        <translation>Soltar mandril principal</translation>
    </message>
    <message>
        <source>Tail Chuck Loose</source>
        <translation>Soltar mandril trasero</translation>
    </message>
    <message>
        <source>Wait X1 Axis Move Done</source>
        <translation>Esperar fin del movimiento del eje X1</translation>
    </message>
    <message>
        <source>Wait X Axis Move Done</source>
        <translation>Esperar fin del movimiento del eje X</translation>
    </message>
    <message>
        <source>Wait Main Chuck Loose Done</source>
        <translation>Esperar liberación del mandril principal</translation>
    </message>
    <message>
        <source>Wait Tail Chuck Loose Done</source>
        <translation>Esperar liberación del mandril trasero</translation>
    </message>
    <message>
        <source>Enable %1 Axis</source>
        <translation>Habilitar eje %1</translation>
    </message>
    <message>
        <source>Wait Enable %1 Axis Done</source>
        <translation>Esperar habilitación del eje %1</translation>
    </message>
    <message>
        <source>Y2 Axis Go Origin</source>
        <translation>Eje Y2 ir al origen</translation>
    </message>
    <message>
        <source>Wait Y2 Axis Go Origin Done</source>
        <translation>Esperar eje Y2 en el origen</translation>
    </message>
    <message>
        <source>Wait Y2 Axis Move Done</source>
        <translation>Esperar fin del movimiento del eje Y2</translation>
    </message>
    <message>
        <source>B2/B3 double driver disabled</source>
        <translation>Doble accionamiento B2/B3 desactivado</translation>
    </message>
    <message>
        <source>B1/B2 double driver disabled</source>
        <translation>Doble accionamiento B1/B2 desactivado</translation>
    </message>
    <message>
        <source>B2, B3, Y3 Axis Go Origin</source>
        <translation>Ejes B2, B3, Y3 al origen</translation>
    </message>
    <message>
        <source>B1, B2, Y1 Axis Go Origin</source>
        <translation>Ejes B1, B2, Y1 al origen</translation>
    </message>
    <message>
        <source>Wait B2, B3, Y3 Axis Go Origin Done</source>
        <translation>Esperar ejes B2, B3, Y3 en el origen</translation>
    </message>
    <message>
        <source>Wait B1, B2, Y1 Axis Go Origin Done</source>
        <translation>Esperar ejes B1, B2, Y1 en el origen</translation>
    </message>
    <message>
        <source>B2/B3 double driver enabled</source>
        <translation>Doble accionamiento B2/B3 activado</translation>
    </message>
    <message>
        <source>B1/B2 double driver enabled</source>
        <translation>Doble accionamiento B1/B2 activado</translation>
    </message>
    <message>
        <source>X Axis Move To Cut Position</source>
        <translation>Eje X a posición de corte</translation>
    </message>
    <message>
        <source>Switch to tail mode</source>
        <translation>pasar a modo cola</translation>
    </message>
    <message>
        <source>Y2 Axis Move To Tail Mode Position</source>
        <translation>Eje Y2 a posición de modo cola</translation>
    </message>
    <message>
        <source>Switch To Tail Mode Done</source>
        <translation>Modo cola activado</translation>
    </message>
    <message>
        <source>Switch to normal mode</source>
        <translation>pasar a modo normal</translation>
    </message>
    <message>
        <source>Y2 Axis Move To Normal Mode Position</source>
        <translation>Eje Y2 a posición de modo normal</translation>
    </message>
    <message>
        <source>Y3 Axis Go Origin</source>
        <translation>Eje Y3 ir al origen</translation>
    </message>
    <message>
        <source>Wait Y3 Axis Go Origin Done</source>
        <translation>Esperar eje Y3 en el origen</translation>
    </message>
    <message>
        <source>Y3 Axis Move To Dock Position %1</source>
        <translation>Eje Y3 a posición de reposo %1</translation>
    </message>
    <message>
        <source>Wait Y3 Axis Move Done</source>
        <translation>Esperar fin del movimiento del eje Y3</translation>
    </message>
    <message>
        <source>Y1 Axis Go Origin</source>
        <translation>Eje Y1 ir al origen</translation>
    </message>
    <message>
        <source>Wait Y1 Axis Go Origin Done</source>
        <translation>Esperar eje Y1 en el origen</translation>
    </message>
    <message>
        <source>Y1 Axis Move To Cut StartPosition</source>
        <translation>Eje Y1 a posición de inicio de corte</translation>
    </message>
    <message>
        <source>Wait Y1 Axis Move Done</source>
        <translation>Esperar fin del movimiento del eje Y1</translation>
    </message>
    <message>
        <source>Switch To Normal Mode Done</source>
        <translation>Modo normal activado</translation>
    </message>
    <message>
        <source>Change of the enabled axis</source>
        <translation>cambio del eje habilitado</translation>
    </message>
    <message>
        <source>The machine type %1 does not switch to the %2 axis, its switch would be waited for without end; set the axis to Disabled or choose a three-chuck machine type</source>
        <translation>El tipo de máquina %1 no pasa al eje %2 y su cambio se esperaría sin fin; desactive el eje o elija un tipo de máquina de tres mandriles</translation>
    </message>
    <message>
        <source>%1: the %2 %3 does not exist; the action failed.</source>
        <translation>%1: %2 %3 no existe; la acción falló.</translation>
    </message>
    <message>
        <source>Open DO %1</source>
        <translation>Activar DO %1</translation>
    </message>
    <message>
        <source>Close DO %1</source>
        <translation>Desactivar DO %1</translation>
    </message>
    <message>
        <source>Wait DI On</source>
        <translation>Esperar DI activa</translation>
    </message>
    <message>
        <source>time-out handling</source>
        <translation>acción al agotar el tiempo</translation>
    </message>
    <message>
        <source>Open DA</source>
        <translation>Activar DA</translation>
    </message>
    <message>
        <source>DA channel</source>
        <translation>canal DA</translation>
    </message>
    <message>
        <source>Open DA %1</source>
        <translation>Activar DA %1</translation>
    </message>
    <message>
        <source>Close DA</source>
        <translation>Desactivar DA</translation>
    </message>
    <message>
        <source>Close DA %1</source>
        <translation>Desactivar DA %1</translation>
    </message>
    <message>
        <source>Open Gas</source>
        <translation>Abrir gas</translation>
    </message>
    <message>
        <source>gas type</source>
        <translation>tipo de gas</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Abrir %1</translation>
    </message>
    <message>
        <source>Y axis may have the risk of clash, the middle chuck can not clamp</source>
        <translation>El eje Y podría chocar; el mandril central no puede sujetar</translation>
    </message>
    <message>
        <source>The Y axis soft limit does not fit the card&apos;s pulse range; it was not written.</source>
        <translation>El límite por software del eje Y no cabe en el rango de pulsos de la tarjeta; no se escribió.</translation>
    </message>
    <message>
        <source>Process Stop</source>
        <translation>Proceso detenido</translation>
    </message>
    <message>
        <source>Laser Off</source>
        <translation>Láser apagado</translation>
    </message>
    <message>
        <source>Close Protect Gas</source>
        <translation>Cerrar gas de protección</translation>
    </message>
    <message>
        <source>Close DO</source>
        <translation>Desactivar DO</translation>
    </message>
    <message>
        <source>ZF Move to Safe Position</source>
        <translation>ZF a posición segura</translation>
    </message>
    <message>
        <source>All Stop Done</source>
        <translation>Todo detenido</translation>
    </message>
    <message>
        <source>Close Follow Done Control DO</source>
        <translation>Desactivar DO de seguimiento listo</translation>
    </message>
    <message>
        <source>All Pause Done</source>
        <translation>Todo en pausa</translation>
    </message>
    <message>
        <source>Start Back/Forward Manu</source>
        <translation>Iniciar avance/retroceso manual</translation>
    </message>
    <message>
        <source>Back/Forward Manu Done</source>
        <translation>Avance/retroceso manual terminado</translation>
    </message>
    <message>
        <source>curContourID: %1</source>
        <translation>Contorno actual (ID): %1</translation>
    </message>
    <message>
        <source>Resume Fifo(%1)</source>
        <translation>Reanudar Fifo(%1)</translation>
    </message>
    <message>
        <source>Cut ZF Open Suppression</source>
        <translation>Corte: ZF activar supresión</translation>
    </message>
    <message>
        <source>Cut ZF Follow</source>
        <translation>Corte: ZF seguimiento</translation>
    </message>
    <message>
        <source>Cut Set Peak Current</source>
        <translation>Corte: fijar corriente de pico</translation>
    </message>
    <message>
        <source>Open Protect Gas</source>
        <translation>Abrir gas de protección</translation>
    </message>
    <message>
        <source>Cut Gas On</source>
        <translation>Corte: gas abierto</translation>
    </message>
    <message>
        <source>AF Move To Focus Pos Done</source>
        <translation>AF en la posición de foco</translation>
    </message>
    <message>
        <source>Cut ZF Wait Follow Done</source>
        <translation>Corte: ZF esperar seguimiento</translation>
    </message>
    <message>
        <source>Cut Head Fixed Height</source>
        <translation>Cabezal a altura fija</translation>
    </message>
    <message>
        <source>Cut Laser On</source>
        <translation>Corte: láser encendido</translation>
    </message>
    <message>
        <source>%1 Gas On</source>
        <translation>%1: gas abierto</translation>
    </message>
    <message>
        <source>%1 Set Peak Current</source>
        <translation>%1: fijar corriente de pico</translation>
    </message>
    <message>
        <source>%1 ZF Follow</source>
        <translation>%1: ZF seguimiento</translation>
    </message>
    <message>
        <source>%1 ZF Wait Follow Done</source>
        <translation>%1: ZF esperar seguimiento</translation>
    </message>
    <message>
        <source>%1 Laser On</source>
        <translation>%1: láser encendido</translation>
    </message>
    <message>
        <source>%1 ZF Gradual Move</source>
        <translation>%1: ZF movimiento gradual</translation>
    </message>
    <message>
        <source>%1 ZF Wait Gradual Move Done</source>
        <translation>%1: ZF esperar movimiento gradual</translation>
    </message>
    <message>
        <source>Cut ZF Edge Follow</source>
        <translation>Corte: ZF seguimiento de borde</translation>
    </message>
    <message>
        <source>Cut ZF Wait Edge Follow Start</source>
        <translation>Corte: ZF esperar inicio del seguimiento de borde</translation>
    </message>
    <message>
        <source>Lay Down Tube Offloader</source>
        <translation>Bajar descargador</translation>
    </message>
    <message>
        <source>Find Height ZF Follow Done</source>
        <translation>Búsqueda de altura: ZF seguimiento terminado</translation>
    </message>
    <message>
        <source>Save Current Follow Position</source>
        <translation>Guardar posición de seguimiento actual</translation>
    </message>
    <message>
        <source>Find Height ZF Follow</source>
        <translation>Búsqueda de altura: ZF seguimiento</translation>
    </message>
    <message>
        <source>Resume Interp</source>
        <translation>Reanudar interpolación</translation>
    </message>
    <message>
        <source>Return Record Pos</source>
        <translation>Volver a la posición registrada</translation>
    </message>
    <message>
        <source>Main Chuck Clamp</source>
        <translation>Sujetar mandril principal</translation>
    </message>
    <message>
        <source>Wait Main Chuck Clamp Done</source>
        <translation>Esperar sujeción del mandril principal</translation>
    </message>
    <message>
        <source>Aux Clutch Loose</source>
        <translation>Soltar pinza auxiliar</translation>
    </message>
    <message>
        <source>Wait Aux Clutch Loose Done</source>
        <translation>Esperar liberación de la pinza auxiliar</translation>
    </message>
    <message>
        <source>Afer Main Chuck Loose, Y1 Axis Move To Position %1</source>
        <translation>Tras soltar el mandril principal, Y1 va a la posición %1</translation>
    </message>
    <message>
        <source>Contour %1 has no recorded &quot;%2&quot;: the run is paused instead of moving Y to 0.</source>
        <translation>El contorno %1 no tiene &quot;%2&quot; registrado: la marcha se pausa en lugar de mover Y a 0.</translation>
    </message>
    <message>
        <source>Tube Flip Clutch Clamp</source>
        <translation>Sujetar pinza de volteo</translation>
    </message>
    <message>
        <source>Wait Tube Flip Clutch Clamp Done</source>
        <translation>Esperar sujeción de la pinza de volteo</translation>
    </message>
    <message>
        <source>Tube Flip Clutch Loose</source>
        <translation>Soltar pinza de volteo</translation>
    </message>
    <message>
        <source>Wait Tube Flip Clutch Loose Done</source>
        <translation>Esperar liberación de la pinza de volteo</translation>
    </message>
    <message>
        <source>Aux Clutch Clamp</source>
        <translation>Sujetar pinza auxiliar</translation>
    </message>
    <message>
        <source>Wait Aux Clutch Clamp Done</source>
        <translation>Esperar sujeción de la pinza auxiliar</translation>
    </message>
    <message>
        <source>Tail Chuck Clamp</source>
        <translation>Sujetar mandril trasero</translation>
    </message>
    <message>
        <source>Wait Tail Chuck Clamp Done</source>
        <translation>Esperar sujeción del mandril trasero</translation>
    </message>
    <message>
        <source>Y1 Axis Move To Cut Start Position %1</source>
        <translation>Eje Y1 a posición de inicio de corte %1</translation>
    </message>
    <message>
        <source>Y1 Axis Move To Position %1</source>
        <translation>Eje Y1 a posición %1</translation>
    </message>
    <message>
        <source>This machine type never reports the Y2, Y3 and B3 drives switched in: the tail axis change would wait for ever, the run is paused.</source>
        <translation>Este tipo de máquina nunca indica los accionamientos Y2, Y3 y B3 conectados: el cambio de eje de cola esperaría siempre; la marcha está en pausa.</translation>
    </message>
    <message>
        <source>Y1 Axis Move To Axis Change Position %1</source>
        <translation>Eje Y1 a posición de cambio de eje %1</translation>
    </message>
    <message>
        <source>Y2 Axis Move To Tail Mode Start Position</source>
        <translation>Eje Y2 a posición inicial de modo cola</translation>
    </message>
    <message>
        <source>Y3 Axis Move To Position %1</source>
        <translation>Eje Y3 a posición %1</translation>
    </message>
    <message>
        <source>Wait X, B3 and Y3 Axis Move Done</source>
        <translation>Esperar fin del movimiento de los ejes X, B3 e Y3</translation>
    </message>
    <message>
        <source>Y1 Axis Move To Cut Start Position</source>
        <translation>Eje Y1 a posición de inicio de corte</translation>
    </message>
    <message>
        <source>The planned number of parts has been completed,the system is paused!</source>
        <translation>Se completó el número de piezas planificado: el sistema está en pausa.</translation>
    </message>
    <message>
        <source>The planned number of parts has been completed,the system is stop!</source>
        <translation>Se completó el número de piezas planificado: el sistema se detuvo.</translation>
    </message>
    <message>
        <source>The planned number of parts has been completed,continue processing!</source>
        <translation>Se completó el número de piezas planificado: el proceso continúa.</translation>
    </message>
    <message>
        <source>All Process Done</source>
        <translation>Todo el proceso terminado</translation>
    </message>
    <message>
        <source>Middle Chuck Clamp</source>
        <translation>Sujetar mandril central</translation>
    </message>
    <message>
        <source>Wait Middle Chuck Clamp Done</source>
        <translation>Esperar sujeción del mandril central</translation>
    </message>
    <message>
        <source>Start Fifo Manu</source>
        <translation>Iniciar Fifo manual</translation>
    </message>
    <message>
        <source>Fifo Manu Done</source>
        <translation>Fifo manual terminado</translation>
    </message>
    <message>
        <source>Move To Fixed Start Y Position</source>
        <translation>Ir a la posición Y inicial fija</translation>
    </message>
    <message>
        <source>VM Interp Start</source>
        <translation>Inicio de interpolación de la máquina virtual</translation>
    </message>
    <message>
        <source>Feed Tube Axis Move to Dock Position</source>
        <translation>Eje de avance a posición de reposo</translation>
    </message>
    <message>
        <source>Feed Tube Axis Move to Dock Position Done</source>
        <translation>Eje de avance en posición de reposo</translation>
    </message>
    <message>
        <source>Check Press Tube After Feed Tube Axis Return Dock Position</source>
        <translation>Comprobar prensatubos tras volver el eje de avance al reposo</translation>
    </message>
    <message>
        <source>Open Auto Load Tube Output</source>
        <translation>Activar salida de carga automática</translation>
    </message>
    <message>
        <source>After Auto Load Tube Done Output</source>
        <translation>Salida tras carga automática</translation>
    </message>
    <message>
        <source>Wait Delay</source>
        <translation>Esperar retardo</translation>
    </message>
    <message>
        <source>Move To Fixed Start Y Position Done</source>
        <translation>En la posición Y inicial fija</translation>
    </message>
    <message>
        <source>Close Auto Load Tube Output</source>
        <translation>Desactivar salida de carga automática</translation>
    </message>
    <message>
        <source>Close After Auto Load Tube Done Output</source>
        <translation>Desactivar salida tras carga automática</translation>
    </message>
    <message>
        <source>Block Tube Axis Move To Block Position</source>
        <translation>Eje de tope a posición de tope</translation>
    </message>
    <message>
        <source>Slag Remove Axis Return To Dual Servo Sync Position</source>
        <translation>Eje de escoria a posición de sincronía</translation>
    </message>
    <message>
        <source>Slag Remove Axis Return To Dual Servo Sync Position Done</source>
        <translation>Eje de escoria en posición de sincronía</translation>
    </message>
    <message>
        <source>Block Tube Axis Move To Block Position Done</source>
        <translation>Eje de tope en posición de tope</translation>
    </message>
    <message>
        <source>Main Chuck Loose Done</source>
        <translation>Mandril principal suelto</translation>
    </message>
    <message>
        <source>Feed Tube Axis Move To Block Position</source>
        <translation>Eje de avance a posición de tope</translation>
    </message>
    <message>
        <source>Feed Tube Axis Move To Block Position Done</source>
        <translation>Eje de avance en posición de tope</translation>
    </message>
    <message>
        <source>Feed Tube Axis Stop</source>
        <translation>Detener eje de avance</translation>
    </message>
    <message>
        <source>Feed Tube Axis Stop Done</source>
        <translation>Eje de avance detenido</translation>
    </message>
    <message>
        <source>Feed Tube Axis Move Back</source>
        <translation>Retroceso del eje de avance</translation>
    </message>
    <message>
        <source>Feed Tube Axis Move Back Done</source>
        <translation>Retroceso del eje de avance terminado</translation>
    </message>
    <message>
        <source>Main Chuck Clamp Done</source>
        <translation>Mandril principal sujeto</translation>
    </message>
    <message>
        <source>Block Tube Axis Move Back</source>
        <translation>Retroceso del eje de tope</translation>
    </message>
    <message>
        <source>Block Tube Axis Move Back Done</source>
        <translation>Retroceso del eje de tope terminado</translation>
    </message>
    <message>
        <source>Y1/Y2 double driver enabled</source>
        <translation>Doble accionamiento Y1/Y2 activado</translation>
    </message>
    <message>
        <source>Open Clear Dust</source>
        <translation>Activar limpieza de polvo</translation>
    </message>
    <message>
        <source>Close Clear Dust</source>
        <translation>Desactivar limpieza de polvo</translation>
    </message>
    <message>
        <source>Slag Remove Axis Return To Dock Position</source>
        <translation>Eje de escoria a posición de reposo</translation>
    </message>
    <message>
        <source>Slag Remove Axis Return To Dock Position Done</source>
        <translation>Eje de escoria en posición de reposo</translation>
    </message>
    <message>
        <source>%1 refused: the machine is busy (state %2)</source>
        <translation>%1 rechazado: la máquina está ocupada (estado %2)</translation>
    </message>
    <message>
        <source>Return to the mark point</source>
        <translation>Volver al punto de marca</translation>
    </message>
    <message>
        <source>Return to the dock point</source>
        <translation>Volver al punto de reposo</translation>
    </message>
    <message>
        <source>Return to the rotation centre</source>
        <translation>Volver al centro de rotación</translation>
    </message>
    <message>
        <source>Return to the mechanical centre</source>
        <translation>Volver al centro mecánico</translation>
    </message>
    <message>
        <source>%1 %2 is outside the axis travel %3 to %4</source>
        <translation>%1 %2 está fuera del recorrido del eje %3 a %4</translation>
    </message>
    <message>
        <source>a value is not a finite number</source>
        <translation>un valor no es un número finito</translation>
    </message>
    <message>
        <source>laser power %1 is outside 0 to %2</source>
        <translation>la potencia del láser %1 está fuera de 0 a %2</translation>
    </message>
    <message>
        <source>cross width %1 is not above 0</source>
        <translation>el ancho de la cruz %1 no es mayor que 0</translation>
    </message>
    <message>
        <source>mark speed %1 is not above 0</source>
        <translation>la velocidad de marcado %1 no es mayor que 0</translation>
    </message>
    <message>
        <source>Mark Cross</source>
        <translation>Cruz de marca</translation>
    </message>
    <message>
        <source>%1 refused: %2</source>
        <translation>%1 rechazado: %2</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>Wait ZF Follow Done</source>
        <translation>Esperar fin del seguimiento ZF</translation>
    </message>
    <message>
        <source>Y Axis Start Seek Head</source>
        <translation>Eje Y empieza a buscar la cabeza</translation>
    </message>
    <message>
        <source>Y Axis Seek Head Done</source>
        <translation>Eje Y encontró la cabeza</translation>
    </message>
    <message>
        <source>ZF Move Up</source>
        <translation>ZF subir</translation>
    </message>
    <message>
        <source>Wait ZF Move Up Done</source>
        <translation>Esperar subida de ZF</translation>
    </message>
    <message>
        <source>Y Axis Move To Head Offset Position</source>
        <translation>Eje Y a posición de desplazamiento de la cabeza</translation>
    </message>
    <message>
        <source>Y Axis Move Done</source>
        <translation>Movimiento del eje Y terminado</translation>
    </message>
    <message>
        <source>After Seek Tube Head Done, Open DO</source>
        <translation>Tras encontrar la cabeza del tubo, activar DO</translation>
    </message>
    <message>
        <source>Seek Tube Head Done</source>
        <translation>Cabeza del tubo encontrada</translation>
    </message>
    <message>
        <source>Seek Index %1: the axis stopped without finding the tube&apos;s edge, seek failed</source>
        <translation>Búsqueda %1: el eje se detuvo sin encontrar el borde del tubo; la búsqueda falló</translation>
    </message>
    <message>
        <source>Adv Seek Index %1: Seek Center Max X Pos %2, Z Pos %3</source>
        <translation>Búsqueda avanzada %1: centro, X máx. %2, Z %3</translation>
    </message>
    <message>
        <source>Adv Seek Index %1: Seek Center Min X Pos %2, Z Pos %3</source>
        <translation>Búsqueda avanzada %1: centro, X mín. %2, Z %3</translation>
    </message>
    <message>
        <source>Seek Index %1: Seek Center Max X Pos %2, Z Pos %3</source>
        <translation>Búsqueda %1: centro, X máx. %2, Z %3</translation>
    </message>
    <message>
        <source>Seek Index %1: Seek Center Min X Pos %2, Z Pos %3</source>
        <translation>Búsqueda %1: centro, X mín. %2, Z %3</translation>
    </message>
    <message>
        <source>Seek Center Start Pos %1</source>
        <translation>Posición inicial de la búsqueda del centro %1</translation>
    </message>
    <message>
        <source>actSeekCenterMove2StartPos %1</source>
        <translation>actSeekCenterMove2StartPos %1</translation>
    </message>
    <message>
        <source>Seek Index %1 Center Pos %2, Tube Width %3</source>
        <translation>Búsqueda %1: centro %2, ancho del tubo %3</translation>
    </message>
    <message>
        <source>Move To First Side Center Pos %1</source>
        <translation>Ir al centro de la primera cara %1</translation>
    </message>
    <message>
        <source>Seek length is larger than max tube head seek length, seek failed</source>
        <translation>La longitud de búsqueda supera la máxima para la cabeza del tubo; la búsqueda falló</translation>
    </message>
    <message>
        <source>Seek Head Y Pos %1</source>
        <translation>Posición Y de la cabeza %1</translation>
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
        <translation>Paso registrado %1: X %2, Z %3</translation>
    </message>
    <message>
        <source>X Move Failed, Seek End</source>
        <translation>Falló el movimiento X; fin de la búsqueda</translation>
    </message>
    <message>
        <source>Rotate Angle is %1</source>
        <translation>El ángulo de giro es %1</translation>
    </message>
    <message>
        <source>Seek tube head</source>
        <translation>buscar la cabeza del tubo</translation>
    </message>
    <message>
        <source>After Seek Tube Head, Open DO</source>
        <translation>Tras buscar la cabeza del tubo, activar DO</translation>
    </message>
    <message>
        <source>Basic load tube</source>
        <translation>carga básica de tubo</translation>
    </message>
    <message>
        <source>Y Axis Move To Load Tube Basic Position %1</source>
        <translation>Eje Y a posición básica de carga %1</translation>
    </message>
    <message>
        <source>Wait Y Axis Move Done</source>
        <translation>Esperar fin del movimiento del eje Y</translation>
    </message>
    <message>
        <source>After Basic Load Tube Done, Open DO</source>
        <translation>Tras la carga básica, activar DO</translation>
    </message>
    <message>
        <source>Seek weld seam</source>
        <translation>buscar el cordón de soldadura</translation>
    </message>
    <message>
        <source>The weld seam seek values do not fit the card&apos;s pulse range; the seek was not started.</source>
        <translation>Los valores de búsqueda del cordón no caben en el rango de pulsos de la tarjeta; no se inició la búsqueda.</translation>
    </message>
    <message>
        <source>Start Seek Weld Seam</source>
        <translation>Iniciar búsqueda del cordón</translation>
    </message>
    <message>
        <source>The height change %1 mm of the arc-marking stretch of contour %2 does not fit the follower&apos;s curve data; the run is paused.</source>
        <translation>El cambio de altura de %1 mm del tramo de marcado de arco del contorno %2 no cabe en los datos de curva del seguidor de altura; la marcha está en pausa.</translation>
    </message>
    <message>
        <source>The follower refused the curve data of the arc-marking stretch of contour %1 %2 times (result %3); the run is paused.</source>
        <translation>El seguidor de altura rechazó %2 veces los datos de curva del tramo de marcado de arco del contorno %1 (resultado %3); la marcha está en pausa.</translation>
    </message>
    <message>
        <source>The follower&apos;s reply to a curve data batch of the arc-marking stretch of contour %1 was lost (result %2) and whether it took the batch cannot be told; the run is paused.</source>
        <translation>La respuesta del seguidor de altura a un lote de datos de curva del tramo de marcado de arco del contorno %1 se perdió (resultado %2) y no se puede saber si tomó el lote; la marcha está en pausa.</translation>
    </message>
    <message>
        <source>The run is ended in the program, but the motion card never took the stop: the machine&apos;s motion is not known. Use the emergency stop. Connecting the devices again stops and clears the card&apos;s FIFO first.</source>
        <translation>La marcha ha terminado en el programa, pero la tarjeta de movimiento nunca tomó la parada: no se sabe si la máquina se mueve. Use la parada de emergencia. Al conectar de nuevo los dispositivos, primero se detiene y se vacía la FIFO de la tarjeta.</translation>
    </message>
    <message>
        <source>The motion card was reached again after it was lost, but it did not keep its place (%1): the machine&apos;s position is not known. Home the axes before the run goes on.</source>
        <translation>Se volvió a conectar con la tarjeta de movimiento tras perderla, pero no conservó su posición (%1): no se sabe dónde está la máquina. Haga ir los ejes al origen antes de que la marcha continúe.</translation>
    </message>
    <message>
        <source>The motion card refused the pause (result %1): the machine&apos;s motion is not known. Use the emergency stop. The pause goes to the card again until it takes it. Stop replaces it with a stop, which also waits until the card takes it; a second Stop ends the run in the program.</source>
        <translation>La tarjeta de movimiento rechazó la pausa (resultado %1): no se sabe si la máquina se mueve. Use la parada de emergencia. La pausa se envía de nuevo a la tarjeta hasta que la tome. &quot;Parar&quot; la sustituye por una parada, que también espera hasta que la tarjeta la tome; una segunda pulsación de &quot;Parar&quot; termina la marcha en el programa.</translation>
    </message>
    <message>
        <source>The motion card is lost or does not answer and has not taken the pause: the machine&apos;s motion is not known. Use the emergency stop. The pause goes to the card as soon as it answers again. Stop replaces it with a stop, which also waits until the card takes it; a second Stop ends the run in the program.</source>
        <translation>La tarjeta de movimiento se ha perdido o no responde y no ha tomado la pausa: no se sabe si la máquina se mueve. Use la parada de emergencia. La pausa se envía a la tarjeta en cuanto vuelva a responder. &quot;Parar&quot; la sustituye por una parada, que también espera hasta que la tarjeta la tome; una segunda pulsación de &quot;Parar&quot; termina la marcha en el programa.</translation>
    </message>
    <message>
        <source>The motion card refused the stop (result %1): the machine&apos;s motion is not known. Use the emergency stop. The stop goes to the card again until it takes it; Stop ends the run in the program.</source>
        <translation>La tarjeta de movimiento rechazó la parada (resultado %1): no se sabe si la máquina se mueve. Use la parada de emergencia. La parada se envía de nuevo a la tarjeta hasta que la tome; &quot;Parar&quot; termina la marcha en el programa.</translation>
    </message>
    <message>
        <source>The motion card is lost or does not answer and has not taken the stop: the machine&apos;s motion is not known. Use the emergency stop. The stop goes to the card as soon as it answers again; Stop ends the run in the program.</source>
        <translation>La tarjeta de movimiento se ha perdido o no responde y no ha tomado la parada: no se sabe si la máquina se mueve. Use la parada de emergencia. La parada se envía a la tarjeta en cuanto vuelva a responder; &quot;Parar&quot; termina la marcha en el programa.</translation>
    </message>
</context>
<context>
    <name>CWarningFrame</name>
    <message>
        <source>All warnings are clear</source>
        <translation>Todas las alarmas borradas</translation>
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
        <translation>Borrar alarma</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Reconectar</translation>
    </message>
    <message>
        <source>Axis X servo alarm</source>
        <translation>Alarma del servo del eje X</translation>
    </message>
    <message>
        <source>Axis Y servo alarm</source>
        <translation>Alarma del servo del eje Y</translation>
    </message>
    <message>
        <source>Axis B2 servo alarm</source>
        <translation>Alarma del servo del eje B2</translation>
    </message>
    <message>
        <source>Axis B1 servo alarm</source>
        <translation>Alarma del servo del eje B1</translation>
    </message>
    <message>
        <source>Axis X encoder alarm</source>
        <translation>Alarma del encoder del eje X</translation>
    </message>
    <message>
        <source>Axis Y encoder alarm</source>
        <translation>Alarma del encoder del eje Y</translation>
    </message>
    <message>
        <source>Axis B2 encoder alarm</source>
        <translation>Alarma del encoder del eje B2</translation>
    </message>
    <message>
        <source>Axis B1 encoder alarm</source>
        <translation>Alarma del encoder del eje B1</translation>
    </message>
    <message>
        <source>Axis X double driver alarm</source>
        <translation>Alarma de doble accionamiento del eje X</translation>
    </message>
    <message>
        <source>Axis Y double driver alarm</source>
        <translation>Alarma de doble accionamiento del eje Y</translation>
    </message>
    <message>
        <source>Axis B2 double driver alarm</source>
        <translation>Alarma de doble accionamiento del eje B2</translation>
    </message>
    <message>
        <source>Axis B1 double driver alarm</source>
        <translation>Alarma de doble accionamiento del eje B1</translation>
    </message>
    <message>
        <source>Network fifo alarm in process</source>
        <translation>Alarma de Fifo de red durante el proceso</translation>
    </message>
    <message>
        <source>FPGA program is not registered</source>
        <translation>El programa FPGA no está registrado</translation>
    </message>
    <message>
        <source>FPGA program is not loaded</source>
        <translation>El programa FPGA no está cargado</translation>
    </message>
    <message>
        <source>Emergency stop is alarm</source>
        <translation>Alarma de parada de emergencia</translation>
    </message>
    <message>
        <source>Axis X hardware positive limit alarm</source>
        <translation>Alarma de final de carrera positivo del eje X</translation>
    </message>
    <message>
        <source>Axis Y hardware positive limit alarm</source>
        <translation>Alarma de final de carrera positivo del eje Y</translation>
    </message>
    <message>
        <source>Axis B2 hardware positive limit alarm</source>
        <translation>Alarma de final de carrera positivo del eje B2</translation>
    </message>
    <message>
        <source>Axis B1 hardware positive limit alarm</source>
        <translation>Alarma de final de carrera positivo del eje B1</translation>
    </message>
    <message>
        <source>Axis X hardware negative limit alarm</source>
        <translation>Alarma de final de carrera negativo del eje X</translation>
    </message>
    <message>
        <source>Axis Y hardware negative limit alarm</source>
        <translation>Alarma de final de carrera negativo del eje Y</translation>
    </message>
    <message>
        <source>Axis B2 hardware negative limit alarm</source>
        <translation>Alarma de final de carrera negativo del eje B2</translation>
    </message>
    <message>
        <source>Axis B1 hardware negative limit alarm</source>
        <translation>Alarma de final de carrera negativo del eje B1</translation>
    </message>
    <message>
        <source>Axis X software positive limit alarm</source>
        <translation>Alarma de límite por software positivo del eje X</translation>
    </message>
    <message>
        <source>Axis Y software positive limit alarm</source>
        <translation>Alarma de límite por software positivo del eje Y</translation>
    </message>
    <message>
        <source>Axis B2 software positive limit alarm</source>
        <translation>Alarma de límite por software positivo del eje B2</translation>
    </message>
    <message>
        <source>Axis B1 software positive limit alarm</source>
        <translation>Alarma de límite por software positivo del eje B1</translation>
    </message>
    <message>
        <source>Axis X software negative limit alarm</source>
        <translation>Alarma de límite por software negativo del eje X</translation>
    </message>
    <message>
        <source>Axis Y software negative limit alarm</source>
        <translation>Alarma de límite por software negativo del eje Y</translation>
    </message>
    <message>
        <source>Axis B2 software negative limit alarm</source>
        <translation>Alarma de límite por software negativo del eje B2</translation>
    </message>
    <message>
        <source>Axis B1 software negative limit alarm</source>
        <translation>Alarma de límite por software negativo del eje B1</translation>
    </message>
    <message>
        <source>HVT Hardware up limit alarm</source>
        <translation>Alarma de final de carrera superior del seguidor</translation>
    </message>
    <message>
        <source>HVT Hardware down limit alarm</source>
        <translation>Alarma de final de carrera inferior del seguidor</translation>
    </message>
    <message>
        <source>HVT Software up limit alarm</source>
        <translation>Alarma de límite por software superior del seguidor</translation>
    </message>
    <message>
        <source>HVT Software down limit alarm</source>
        <translation>Alarma de límite por software inferior del seguidor</translation>
    </message>
    <message>
        <source>HVT servo alarm</source>
        <translation>Alarma del servo del seguidor</translation>
    </message>
    <message>
        <source>HVT touch sheet alarm</source>
        <translation>Alarma de contacto con la chapa del seguidor</translation>
    </message>
    <message>
        <source>HVT encoder alarm</source>
        <translation>Alarma del encoder del seguidor</translation>
    </message>
    <message>
        <source>HVT signal line alarm</source>
        <translation>Alarma del cable de señal del seguidor</translation>
    </message>
    <message>
        <source>HVT follow error alarm</source>
        <translation>Alarma de error de seguimiento del seguidor</translation>
    </message>
    <message>
        <source>HVT signal change is too small</source>
        <translation>El cambio de señal del seguidor es demasiado pequeño</translation>
    </message>
    <message>
        <source>HVT signal abnormal alarm</source>
        <translation>Alarma de señal anómala del seguidor</translation>
    </message>
    <message>
        <source>HVT FPGA program is not loaded</source>
        <translation>El programa FPGA del seguidor no está cargado</translation>
    </message>
    <message>
        <source>HVT coordinate is error</source>
        <translation>Coordenada del seguidor errónea</translation>
    </message>
    <message>
        <source>HVT signal strength is zero</source>
        <translation>La intensidad de señal del seguidor es cero</translation>
    </message>
    <message>
        <source>HVT calibration signal abnormal</source>
        <translation>Señal de calibración del seguidor anómala</translation>
    </message>
    <message>
        <source>HVT is not go origin</source>
        <translation>El seguidor no ha ido al origen</translation>
    </message>
    <message>
        <source>ECH Hardware positive limit alarm</source>
        <translation>Alarma de final de carrera positivo del ECH</translation>
    </message>
    <message>
        <source>ECH Hardware negative limit alarm</source>
        <translation>Alarma de final de carrera negativo del ECH</translation>
    </message>
    <message>
        <source>ECH Software positive limit alarm</source>
        <translation>Alarma de límite por software positivo del ECH</translation>
    </message>
    <message>
        <source>ECH Software negative limit alarm</source>
        <translation>Alarma de límite por software negativo del ECH</translation>
    </message>
    <message>
        <source>ECH servo alarm</source>
        <translation>Alarma del servo del ECH</translation>
    </message>
    <message>
        <source>Extend Card Emergency stop is alarm</source>
        <translation>Alarma de parada de emergencia de la tarjeta de extensión</translation>
    </message>
    <message>
        <source>Extend Card Axis 1 hardware positive limit alarm</source>
        <translation>Alarma de final de carrera positivo del eje 1 de la tarjeta de extensión</translation>
    </message>
    <message>
        <source>Extend Card Axis 1 hardware negative limit alarm</source>
        <translation>Alarma de final de carrera negativo del eje 1 de la tarjeta de extensión</translation>
    </message>
    <message>
        <source>Extend Card Axis 1 software positive limit alarm</source>
        <translation>Alarma de límite por software positivo del eje 1 de la tarjeta de extensión</translation>
    </message>
    <message>
        <source>Extend Card Axis 1 software negative limit alarm</source>
        <translation>Alarma de límite por software negativo del eje 1 de la tarjeta de extensión</translation>
    </message>
    <message>
        <source>Extend Card Axis 1 servo alarm</source>
        <translation>Alarma del servo del eje 1 de la tarjeta de extensión</translation>
    </message>
    <message>
        <source>Extend Card Axis 2 hardware positive limit alarm</source>
        <translation>Alarma de final de carrera positivo del eje 2 de la tarjeta de extensión</translation>
    </message>
    <message>
        <source>Extend Card Axis 2 hardware negative limit alarm</source>
        <translation>Alarma de final de carrera negativo del eje 2 de la tarjeta de extensión</translation>
    </message>
    <message>
        <source>Extend Card Axis 2 software positive limit alarm</source>
        <translation>Alarma de límite por software positivo del eje 2 de la tarjeta de extensión</translation>
    </message>
    <message>
        <source>Extend Card Axis 2 software negative limit alarm</source>
        <translation>Alarma de límite por software negativo del eje 2 de la tarjeta de extensión</translation>
    </message>
    <message>
        <source>Extend Card Axis 2 servo alarm</source>
        <translation>Alarma del servo del eje 2 de la tarjeta de extensión</translation>
    </message>
    <message>
        <source>Extend Card Axis 3 hardware positive limit alarm</source>
        <translation>Alarma de final de carrera positivo del eje 3 de la tarjeta de extensión</translation>
    </message>
    <message>
        <source>Extend Card Axis 3 hardware negative limit alarm</source>
        <translation>Alarma de final de carrera negativo del eje 3 de la tarjeta de extensión</translation>
    </message>
    <message>
        <source>Extend Card Axis 3 software positive limit alarm</source>
        <translation>Alarma de límite por software positivo del eje 3 de la tarjeta de extensión</translation>
    </message>
    <message>
        <source>Extend Card Axis 3 software negative limit alarm</source>
        <translation>Alarma de límite por software negativo del eje 3 de la tarjeta de extensión</translation>
    </message>
    <message>
        <source>Extend Card Axis 3 servo alarm</source>
        <translation>Alarma del servo del eje 3 de la tarjeta de extensión</translation>
    </message>
    <message>
        <source>Extend Card Axis 4 hardware positive limit alarm</source>
        <translation>Alarma de final de carrera positivo del eje 4 de la tarjeta de extensión</translation>
    </message>
    <message>
        <source>Extend Card Axis 4 hardware negative limit alarm</source>
        <translation>Alarma de final de carrera negativo del eje 4 de la tarjeta de extensión</translation>
    </message>
    <message>
        <source>Extend Card Axis 4 software positive limit alarm</source>
        <translation>Alarma de límite por software positivo del eje 4 de la tarjeta de extensión</translation>
    </message>
    <message>
        <source>Extend Card Axis 4 software negative limit alarm</source>
        <translation>Alarma de límite por software negativo del eje 4 de la tarjeta de extensión</translation>
    </message>
    <message>
        <source>Extend Card Axis 4 servo alarm</source>
        <translation>Alarma del servo del eje 4 de la tarjeta de extensión</translation>
    </message>
    <message>
        <source>Motion card is not connected, please check the device</source>
        <translation>La tarjeta de movimiento no está conectada; compruebe el equipo</translation>
    </message>
    <message>
        <source>HVT is not connected, please check the device</source>
        <translation>El seguidor no está conectado; compruebe el equipo</translation>
    </message>
    <message>
        <source>HVT Go Orgin</source>
        <translation>Seguidor al origen</translation>
    </message>
    <message>
        <source>ECH is not connected, please check the device</source>
        <translation>El ECH no está conectado; compruebe el equipo</translation>
    </message>
    <message>
        <source>Laser is not connected, please check the device</source>
        <translation>El láser no está conectado; compruebe el equipo</translation>
    </message>
    <message>
        <source>Extend Card is not connected, please check the device</source>
        <translation>La tarjeta de extensión no está conectada; compruebe el equipo</translation>
    </message>
</context>
<context>
    <name>CWeldJointCmd</name>
    <message>
        <source>Weld Joint</source>
        <translation>Unión soldada</translation>
    </message>
</context>
<context>
    <name>CXDirTranslateCmd</name>
    <message>
        <source>Contour X-Axis Translate</source>
        <translation>Trasladar contorno en X</translation>
    </message>
</context>
<context>
    <name>CXYPlnCutCmd</name>
    <message>
        <source>Intersect Pipe</source>
        <translation>Tubo de intersección</translation>
    </message>
</context>
<context>
    <name>CYDirTranslateCmd</name>
    <message>
        <source>Contour Y-Axis Translate</source>
        <translation>Trasladar contorno en Y</translation>
    </message>
</context>
<context>
    <name>CZFStatusDlg</name>
    <message>
        <source>PARAMETER</source>
        <translation>PARÁMETROS</translation>
    </message>
    <message>
        <source>DEBUG</source>
        <translation>DEPURACIÓN</translation>
    </message>
    <message>
        <source>MONITOR</source>
        <translation>MONITOR</translation>
    </message>
    <message>
        <source>HVT Calibration</source>
        <translation>Calibración del seguidor</translation>
    </message>
    <message>
        <source>Servo Calibration</source>
        <translation>Calibración del servo</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Restablecer de fábrica</translation>
    </message>
    <message>
        <source>Write Prop</source>
        <translation>Escribir propiedades</translation>
    </message>
    <message>
        <source>Update Prop</source>
        <translation>Actualizar propiedades</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Z-,Move up,coordinate position decreases</source>
        <translation>Z-: sube, la coordenada disminuye</translation>
    </message>
    <message>
        <source>Z+,Move down,coordinate position increase</source>
        <translation>Z+: baja, la coordenada aumenta</translation>
    </message>
    <message>
        <source>HVT properties were not written: the height follower is not connected</source>
        <translation>No se escribieron las propiedades: el seguidor de altura no está conectado</translation>
    </message>
    <message>
        <source>HVT property write OK</source>
        <translation>Propiedades del seguidor escritas</translation>
    </message>
    <message>
        <source>ZF ADD</source>
        <translation>DIR. ZF</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>VALOR</translation>
    </message>
</context>
<context>
    <name>CalibCenterDlg</name>
    <message>
        <source>Calib Center Settings</source>
        <translation>Ajustes de calibración del centro</translation>
    </message>
    <message>
        <source>X Pos</source>
        <translation>Posición X</translation>
    </message>
    <message>
        <source>Y Pos</source>
        <translation>Posición Y</translation>
    </message>
    <message>
        <source>Z Pos</source>
        <translation>Posición Z</translation>
    </message>
    <message>
        <source>B Pos</source>
        <translation>Posición B</translation>
    </message>
    <message>
        <source>Get X/Z Pos</source>
        <translation>Tomar posición X/Z</translation>
    </message>
    <message>
        <source>Get Y/B Pos</source>
        <translation>Tomar posición Y/B</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ChuckHolderDlg</name>
    <message>
        <source>Chuck</source>
        <translation>Mandril</translation>
    </message>
    <message>
        <source>Holder</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>B Enable</source>
        <translation>Habilitar B</translation>
    </message>
    <message>
        <source>B Origin</source>
        <translation>B al origen</translation>
    </message>
    <message>
        <source>V Origin</source>
        <translation>V al origen</translation>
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
        <translation>Sincronizar B/V</translation>
    </message>
    <message>
        <source>B Axis dual servo is not synchronized, continue exit?</source>
        <translation>Los servos dobles del eje B no están sincronizados. ¿Salir igualmente?</translation>
    </message>
    <message>
        <source>Y Axis dual servo has been synchronized, continue exit?</source>
        <translation>Los servos dobles del eje Y están sincronizados. ¿Salir?</translation>
    </message>
    <message>
        <source>Main Chuck Clamp</source>
        <translation>Sujetar mandril principal</translation>
    </message>
    <message>
        <source>Main Chuck Loose</source>
        <translation>Soltar mandril principal</translation>
    </message>
    <message>
        <source>Mid Chuck Clamp</source>
        <translation>Sujetar mandril central</translation>
    </message>
    <message>
        <source>Mid Chuck Loose</source>
        <translation>Soltar mandril central</translation>
    </message>
    <message>
        <source>Tail Chuck Clamp</source>
        <translation>Sujetar mandril trasero</translation>
    </message>
    <message>
        <source>Tail Chuck Loose</source>
        <translation>Soltar mandril trasero</translation>
    </message>
    <message>
        <source>Flip Clutch Clamp</source>
        <translation>Sujetar pinza de volteo</translation>
    </message>
    <message>
        <source>Flip Clutch Loose</source>
        <translation>Soltar pinza de volteo</translation>
    </message>
    <message>
        <source>Switch Normal Mode</source>
        <translation>Pasar a modo normal</translation>
    </message>
    <message>
        <source>Switch Tail Mode</source>
        <translation>Pasar a modo cola</translation>
    </message>
    <message>
        <source>Aux Clutch Clamp</source>
        <translation>Sujetar pinza auxiliar</translation>
    </message>
    <message>
        <source>Aux Clutch Loose</source>
        <translation>Soltar pinza auxiliar</translation>
    </message>
    <message>
        <source>B1 Enable</source>
        <translation>Habilitar B1</translation>
    </message>
    <message>
        <source>B1 Origin</source>
        <translation>B1 al origen</translation>
    </message>
    <message>
        <source>B2 Origin</source>
        <translation>B2 al origen</translation>
    </message>
    <message>
        <source>B3 Enable</source>
        <translation>Habilitar B3</translation>
    </message>
    <message>
        <source>B3 Origin</source>
        <translation>B3 al origen</translation>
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
        <translation>Sincronizar B1/B2</translation>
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
        <translation>Sincronizar B2/B3</translation>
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
        <translation>Habilitar Y1</translation>
    </message>
    <message>
        <source>Y1 Origin</source>
        <translation>Y1 al origen</translation>
    </message>
    <message>
        <source>Y2 Enable</source>
        <translation>Habilitar Y2</translation>
    </message>
    <message>
        <source>Y2 Origin</source>
        <translation>Y2 al origen</translation>
    </message>
    <message>
        <source>Y3 Enable</source>
        <translation>Habilitar Y3</translation>
    </message>
    <message>
        <source>Y3 Origin</source>
        <translation>Y3 al origen</translation>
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
        <translation>Sincronizar Y1/Y2</translation>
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
        <translation>Subir soporte 1</translation>
    </message>
    <message>
        <source>Holder 2 Lift</source>
        <translation>Subir soporte 2</translation>
    </message>
    <message>
        <source>Holder 3 Lift</source>
        <translation>Subir soporte 3</translation>
    </message>
    <message>
        <source>Holder 4 Lift</source>
        <translation>Subir soporte 4</translation>
    </message>
    <message>
        <source>Offload Holder Lift</source>
        <translation>Subir soporte de descarga</translation>
    </message>
    <message>
        <source>All Holder Lift</source>
        <translation>Subir todos los soportes</translation>
    </message>
    <message>
        <source>Holder 1 Down</source>
        <translation>Bajar soporte 1</translation>
    </message>
    <message>
        <source>Holder 2 Down</source>
        <translation>Bajar soporte 2</translation>
    </message>
    <message>
        <source>Holder 3 Down</source>
        <translation>Bajar soporte 3</translation>
    </message>
    <message>
        <source>Holder 4 Down</source>
        <translation>Bajar soporte 4</translation>
    </message>
    <message>
        <source>Offload Holder Down</source>
        <translation>Bajar soporte de descarga</translation>
    </message>
    <message>
        <source>All Holder Down</source>
        <translation>Bajar todos los soportes</translation>
    </message>
</context>
<context>
    <name>CoatTask</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>The drawing %1 can not be read</source>
        <translation>No se puede leer el dibujo %1</translation>
    </message>
    <message>
        <source>The drawing %1 has no contour to wrap</source>
        <translation>El dibujo %1 no tiene contornos que envolver</translation>
    </message>
</context>
<context>
    <name>ContourPreviews</name>
    <message>
        <source>No preview: %1</source>
        <translation>Sin vista previa: %1</translation>
    </message>
</context>
<context>
    <name>DumpWatcher</name>
    <message>
        <source>procdump has not begun to watch the program within %1 s: a fatal fault of this run leaves no crash dump; start the program again.</source>
        <translation>procdump no ha empezado a vigilar el programa en %1 s: un fallo fatal de esta ejecución no deja volcado de memoria; vuelva a iniciar el programa.</translation>
    </message>
    <message>
        <source>it ended without giving a reason</source>
        <translation>terminó sin dar un motivo</translation>
    </message>
    <message>
        <source>procdump cannot watch the program: %1. A fatal fault of this run leaves no crash dump; mend the cause and start the program again.</source>
        <translation>procdump no puede vigilar el programa: %1. Un fallo fatal de esta ejecución no deja volcado de memoria; corrija la causa y vuelva a iniciar el programa.</translation>
    </message>
</context>
<context>
    <name>GraphOperateCommand</name>
    <message>
        <source>Command Start: %1</source>
        <translation>Inicio de orden: %1</translation>
    </message>
    <message>
        <source>Point: (%1, %2)</source>
        <translation>Punto: (%1, %2)</translation>
    </message>
    <message>
        <source>Command Done: %1</source>
        <translation>Orden terminada: %1</translation>
    </message>
    <message>
        <source>Undo Command: %1</source>
        <translation>Deshacer orden: %1</translation>
    </message>
    <message>
        <source>Redo Command: %1</source>
        <translation>Rehacer orden: %1</translation>
    </message>
</context>
<context>
    <name>GuardedCommand</name>
    <message>
        <source>Command Error: %1</source>
        <translation>Error de orden: %1</translation>
    </message>
</context>
<context>
    <name>JoystickFnSelectDlg</name>
    <message>
        <source>Please Select Joystick Custom Function</source>
        <translation>Seleccione la función personalizada del joystick</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>NCAlgorithm::NCDispatcherEx</name>
    <message>
        <source>Contour is not in zero tail mode range, can not process</source>
        <translation>El contorno está fuera del rango del modo cola cero; no se puede procesar</translation>
    </message>
</context>
<context>
    <name>NCDispatcherEx</name>
    <message>
        <source>Current process will open zero tail mode, zero tail mode start contour is %1</source>
        <translation>El proceso activará el modo cola cero; el contorno inicial es %1</translation>
    </message>
    <message>
        <source>can not resume!</source>
        <translation>¡no se puede reanudar!</translation>
    </message>
    <message>
        <source>can not go forward!</source>
        <translation>¡no se puede avanzar!</translation>
    </message>
    <message>
        <source>can not go backward!</source>
        <translation>¡no se puede retroceder!</translation>
    </message>
    <message>
        <source>Deform X: %1  Z: %2</source>
        <translation>Deformación X: %1  Z: %2</translation>
    </message>
</context>
<context>
    <name>NestFrame</name>
    <message>
        <source>PART</source>
        <translation>PIEZA</translation>
    </message>
    <message>
        <source>RESULT</source>
        <translation>RESULTADO</translation>
    </message>
    <message>
        <source>SelectAll</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>SelectInverse</source>
        <translation>Invertir selección</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Do you want to delete the select part?</source>
        <translation>¿Desea borrar la pieza seleccionada?</translation>
    </message>
    <message>
        <source>Do you want to clear the parts?</source>
        <translation>¿Desea vaciar las piezas?</translation>
    </message>
    <message>
        <source>Result %1</source>
        <translation>Resultado %1</translation>
    </message>
</context>
<context>
    <name>NestInfoWidget</name>
    <message>
        <source>Process</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Nested / Total</source>
        <translation>Anidadas / total</translation>
    </message>
</context>
<context>
    <name>OutputLogic</name>
    <message>
        <source>Open</source>
        <translation>Normalmente abierto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Normalmente cerrado</translation>
    </message>
</context>
<context>
    <name>PWMCurveChart</name>
    <message>
        <source>Double click chart area to Add/Remove points</source>
        <translation>Doble clic en el gráfico para añadir/quitar puntos</translation>
    </message>
</context>
<context>
    <name>PeerAllowList</name>
    <message>
        <source>%1: &quot;%2&quot; is no address; it is not allowed</source>
        <translation>%1: &quot;%2&quot; no es una dirección; no se admite</translation>
    </message>
    <message>
        <source>%1: peer %2 is not allowed; refused</source>
        <translation>%1: el equipo %2 no está permitido; rechazado</translation>
    </message>
</context>
<context>
    <name>ProcessEntry</name>
    <message>
        <source>Pelmora needs a graphical display and cannot open one (DISPLAY is &quot;%1&quot;): start it on the desktop, or with a display it may use. %2</source>
        <translation>Pelmora necesita una pantalla gráfica y no puede abrir ninguna (DISPLAY es &quot;%1&quot;): inícielo en el escritorio o con una pantalla que pueda usar. %2</translation>
    </message>
</context>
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
        <translation>Alarma del enfriador</translation>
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
    <message>
        <source>IP Set</source>
        <translation>Configuración IP</translation>
    </message>
    <message>
        <source>Network cards of this computer</source>
        <translation>Tarjetas de red de este equipo</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>Versión del software</translation>
    </message>
    <message>
        <source>Warning State</source>
        <translation>Estado de alarma</translation>
    </message>
    <message>
        <source>Run State</source>
        <translation>Estado de marcha</translation>
    </message>
    <message>
        <source>Run Command</source>
        <translation>Orden de marcha</translation>
    </message>
    <message>
        <source>Signal Strength</source>
        <translation>Intensidad de señal</translation>
    </message>
    <message>
        <source>Axis Position</source>
        <translation>Posición del eje</translation>
    </message>
    <message>
        <source>Signal Height</source>
        <translation>Altura de señal</translation>
    </message>
    <message>
        <source>Encoder Position</source>
        <translation>Posición del encoder</translation>
    </message>
    <message>
        <source>Real Time Signal Strength</source>
        <translation>Intensidad de señal en tiempo real</translation>
    </message>
    <message>
        <source>Signal Compensation Value</source>
        <translation>Valor de compensación de señal</translation>
    </message>
    <message>
        <source>Enable Encoder</source>
        <translation>Activar encoder</translation>
    </message>
    <message>
        <source>Servo Type</source>
        <translation>Tipo de servo</translation>
    </message>
    <message>
        <source>Servo Direction</source>
        <translation>Dirección del servo</translation>
    </message>
    <message>
        <source>Encoder Direction</source>
        <translation>Dirección del encoder</translation>
    </message>
    <message>
        <source>Clamp Direction</source>
        <translation>Dirección de sujeción</translation>
    </message>
    <message>
        <source>Limit Type</source>
        <translation>Tipo de final de carrera</translation>
    </message>
    <message>
        <source>Screw Thread</source>
        <translation>Paso del husillo</translation>
    </message>
    <message>
        <source>Pulse Per Cycle</source>
        <translation>Pulsos por vuelta</translation>
    </message>
    <message>
        <source>Encoder Pulse Per Cycle</source>
        <translation>Pulsos del encoder por vuelta</translation>
    </message>
    <message>
        <source>Speed Gain</source>
        <translation>Ganancia de velocidad</translation>
    </message>
    <message>
        <source>Axis Empty Move Speed</source>
        <translation>Velocidad en vacío del eje</translation>
    </message>
    <message>
        <source>Axis Acceleration</source>
        <translation>Aceleración del eje</translation>
    </message>
    <message>
        <source>Axis Acc Time</source>
        <translation>Tiempo de aceleración del eje</translation>
    </message>
    <message>
        <source>Follow Tolerance</source>
        <translation>Tolerancia de seguimiento</translation>
    </message>
    <message>
        <source>Drill Tolerance</source>
        <translation>Tolerancia de perforación</translation>
    </message>
    <message>
        <source>Follow Sensitivity</source>
        <translation>Sensibilidad de seguimiento</translation>
    </message>
    <message>
        <source>Auto Go Origin When Power Up</source>
        <translation>Ir al origen al encender</translation>
    </message>
    <message>
        <source>Go Origin Delay When Power Up</source>
        <translation>Retardo de ir al origen al encender</translation>
    </message>
    <message>
        <source>Go Origin Fast Speed</source>
        <translation>Velocidad rápida al origen</translation>
    </message>
    <message>
        <source>Go Origin Offset</source>
        <translation>Desplazamiento del origen</translation>
    </message>
    <message>
        <source>Enable Soft Limit</source>
        <translation>Activar límite por software</translation>
    </message>
    <message>
        <source>First Soft Limit</source>
        <translation>Primer límite por software</translation>
    </message>
    <message>
        <source>Second Soft Limit</source>
        <translation>Segundo límite por software</translation>
    </message>
    <message>
        <source>Touch Sheet Alarm Signal</source>
        <translation>Señal de alarma de contacto con la chapa</translation>
    </message>
    <message>
        <source>Touch Sheet Alarm Delay</source>
        <translation>Retardo de alarma de contacto con la chapa</translation>
    </message>
    <message>
        <source>Follow Error Alarm Height</source>
        <translation>Altura de alarma de error de seguimiento</translation>
    </message>
    <message>
        <source>Follow Error Alarm Delay</source>
        <translation>Retardo de alarma de error de seguimiento</translation>
    </message>
    <message>
        <source>Enable Encoder Alarm</source>
        <translation>Activar alarma del encoder</translation>
    </message>
    <message>
        <source>Alarm Keep Time</source>
        <translation>Tiempo de mantenimiento de alarma</translation>
    </message>
    <message>
        <source>Connect Timeout</source>
        <translation>Tiempo límite de conexión</translation>
    </message>
    <message>
        <source>Signal Filter Factor</source>
        <translation>Factor de filtro de señal</translation>
    </message>
    <message>
        <source>Calib Height</source>
        <translation>Altura de calibración</translation>
    </message>
    <message>
        <source>Empty Move Touch Sheet Alarm Delay</source>
        <translation>Retardo de alarma de contacto en vacío</translation>
    </message>
    <message>
        <source>Drill Touch Sheet Alarm Delay</source>
        <translation>Retardo de alarma de contacto al perforar</translation>
    </message>
    <message>
        <source>Signal Compensate</source>
        <translation>Compensación de señal</translation>
    </message>
    <message>
        <source>Follow P Val</source>
        <translation>Valor P de seguimiento</translation>
    </message>
    <message>
        <source>Thin Plates Vibration Restrain Factor</source>
        <translation>Factor de supresión de vibraciones de chapa fina</translation>
    </message>
    <message>
        <source>Enabled Corner Follow Compensation</source>
        <translation>Activar compensación de seguimiento en esquinas</translation>
    </message>
    <message>
        <source>Follow Deceleration Time</source>
        <translation>Tiempo de deceleración de seguimiento</translation>
    </message>
    <message>
        <source>Follow Safe Speed</source>
        <translation>Velocidad segura de seguimiento</translation>
    </message>
    <message>
        <source>Signal Abnormal Change Limit</source>
        <translation>Límite de cambio anómalo de señal</translation>
    </message>
    <message>
        <source>Empty Move Touch Sheet Alarm Saturability</source>
        <translation>Saturación de alarma de contacto en vacío</translation>
    </message>
    <message>
        <source>Enable Touch Sheet Auto Up</source>
        <translation>Subir automáticamente al tocar la chapa</translation>
    </message>
    <message>
        <source>Enabled Corner Follow Control</source>
        <translation>Activar control de seguimiento en esquinas</translation>
    </message>
    <message>
        <source>Enabled Corner Signal Compensate</source>
        <translation>Activar compensación de señal en esquinas</translation>
    </message>
    <message>
        <source>CornerSignal Compensate Factor</source>
        <translation>Factor de compensación de señal en esquinas</translation>
    </message>
    <message>
        <source>Enable Brake</source>
        <translation>Activar freno</translation>
    </message>
    <message>
        <source>Signal Detection Range</source>
        <translation>Rango de detección de señal</translation>
    </message>
    <message>
        <source>Signal Detection Displacement</source>
        <translation>Desplazamiento de detección de señal</translation>
    </message>
    <message>
        <source>Signal Alarm Threshold</source>
        <translation>Umbral de alarma de señal</translation>
    </message>
    <message>
        <source>Product Mark</source>
        <translation>Marca del producto</translation>
    </message>
    <message>
        <source>Input State</source>
        <translation>Estado de entradas</translation>
    </message>
    <message>
        <source>Output State</source>
        <translation>Estado de salidas</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Velocidad actual</translation>
    </message>
    <message>
        <source>Gas Pressure</source>
        <translation>Presión de gas</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Target Gas Pressure</source>
        <translation>Presión de gas objetivo</translation>
    </message>
    <message>
        <source>LED RGB</source>
        <translation>LED RGB</translation>
    </message>
    <message>
        <source>Track Length</source>
        <translation>Longitud de la trayectoria</translation>
    </message>
    <message>
        <source>Run Mode</source>
        <translation>Modo de marcha</translation>
    </message>
    <message>
        <source>Sys Warning State</source>
        <translation>Estado de alarma del sistema</translation>
    </message>
    <message>
        <source>Axis Go Origin State</source>
        <translation>Estado de ir al origen de los ejes</translation>
    </message>
    <message>
        <source>AD Value</source>
        <translation>Valor AD</translation>
    </message>
    <message>
        <source>DA Value</source>
        <translation>Valor DA</translation>
    </message>
    <message>
        <source>PWM Frequency</source>
        <translation>Frecuencia PWM</translation>
    </message>
    <message>
        <source>PWM Duty Cycle</source>
        <translation>Ciclo de trabajo PWM</translation>
    </message>
    <message>
        <source>Fifo Frame Index</source>
        <translation>Índice de trama Fifo</translation>
    </message>
    <message>
        <source>Fifo Space</source>
        <translation>Espacio libre en Fifo</translation>
    </message>
    <message>
        <source>Process Command Num</source>
        <translation>Número de órdenes de proceso</translation>
    </message>
    <message>
        <source>Process State</source>
        <translation>Estado del proceso</translation>
    </message>
    <message>
        <source>Axis Input State</source>
        <translation>Estado de entradas de ejes</translation>
    </message>
    <message>
        <source>Process Fill Info</source>
        <translation>Información de llenado del proceso</translation>
    </message>
    <message>
        <source>Axis1 Position</source>
        <translation>Posición del eje 1</translation>
    </message>
    <message>
        <source>Axis2 Position</source>
        <translation>Posición del eje 2</translation>
    </message>
    <message>
        <source>Axis3 Position</source>
        <translation>Posición del eje 3</translation>
    </message>
    <message>
        <source>Axis4 Position</source>
        <translation>Posición del eje 4</translation>
    </message>
    <message>
        <source>Axis1 Speed</source>
        <translation>Velocidad del eje 1</translation>
    </message>
    <message>
        <source>Axis2 Speed</source>
        <translation>Velocidad del eje 2</translation>
    </message>
    <message>
        <source>Axis3 Speed</source>
        <translation>Velocidad del eje 3</translation>
    </message>
    <message>
        <source>Axis4 Speed</source>
        <translation>Velocidad del eje 4</translation>
    </message>
    <message>
        <source>Axis1 Encode Position</source>
        <translation>Posición del encoder del eje 1</translation>
    </message>
    <message>
        <source>Axis2 Encode Position</source>
        <translation>Posición del encoder del eje 2</translation>
    </message>
    <message>
        <source>Axis3 Encode Position</source>
        <translation>Posición del encoder del eje 3</translation>
    </message>
    <message>
        <source>Axis4 Encode Position</source>
        <translation>Posición del encoder del eje 4</translation>
    </message>
    <message>
        <source>Process Position</source>
        <translation>Posición del proceso</translation>
    </message>
    <message>
        <source>Process Num</source>
        <translation>Cantidad procesada</translation>
    </message>
    <message>
        <source>Axis 1 Config</source>
        <translation>Configuración del eje 1</translation>
    </message>
    <message>
        <source>Axis 1 Stroke</source>
        <translation>Recorrido del eje 1</translation>
    </message>
    <message>
        <source>Axis 1 Pulse</source>
        <translation>Pulsos del eje 1</translation>
    </message>
    <message>
        <source>Axis 1 Fast Speed</source>
        <translation>Velocidad rápida del eje 1</translation>
    </message>
    <message>
        <source>Axis 1 Slow Speed</source>
        <translation>Velocidad lenta del eje 1</translation>
    </message>
    <message>
        <source>Axis 1 Offset</source>
        <translation>Desplazamiento del eje 1</translation>
    </message>
    <message>
        <source>Axis 1 Negative</source>
        <translation>Eje 1 negativo</translation>
    </message>
    <message>
        <source>Axis 1 Positive</source>
        <translation>Eje 1 positivo</translation>
    </message>
    <message>
        <source>Axis 2 Config</source>
        <translation>Configuración del eje 2</translation>
    </message>
    <message>
        <source>Axis 2 Stroke</source>
        <translation>Recorrido del eje 2</translation>
    </message>
    <message>
        <source>Axis 2 Pulse</source>
        <translation>Pulsos del eje 2</translation>
    </message>
    <message>
        <source>Axis 2 Fast Speed</source>
        <translation>Velocidad rápida del eje 2</translation>
    </message>
    <message>
        <source>Axis 2 Slow Speed</source>
        <translation>Velocidad lenta del eje 2</translation>
    </message>
    <message>
        <source>Axis 2 Offset</source>
        <translation>Desplazamiento del eje 2</translation>
    </message>
    <message>
        <source>Axis 2 Negative</source>
        <translation>Eje 2 negativo</translation>
    </message>
    <message>
        <source>Axis 2 Positive</source>
        <translation>Eje 2 positivo</translation>
    </message>
    <message>
        <source>Software.Acc Ratio</source>
        <translation>Software.Relación de aceleración</translation>
    </message>
    <message>
        <source>Software.Software Language</source>
        <translation>Software.Idioma del programa</translation>
    </message>
    <message>
        <source>Software.Software theme colors</source>
        <translation>Software.Colores del tema</translation>
    </message>
    <message>
        <source>Software.Enable Virtual Mode</source>
        <translation>Software.Activar modo virtual</translation>
    </message>
    <message>
        <source>Software.Ask Go Origin When Software Start</source>
        <translation>Software.Preguntar ir al origen al iniciar</translation>
    </message>
    <message>
        <source>Software.Contour Move Step Length</source>
        <translation>Software.Paso de movimiento del contorno</translation>
    </message>
    <message>
        <source>Software.Enable Reconnect All GoOrigin</source>
        <translation>Software.Ir todo al origen al reconectar</translation>
    </message>
    <message>
        <source>Software.Fifo Warn Threshold Num</source>
        <translation>Software.Umbral de alarma de Fifo</translation>
    </message>
    <message>
        <source>Software.Enable Message log</source>
        <translation>Software.Activar registro de mensajes</translation>
    </message>
    <message>
        <source>Software.Enable Modbus Interface</source>
        <translation>Software.Activar interfaz Modbus</translation>
    </message>
    <message>
        <source>Software.Modbus Interface Port</source>
        <translation>Software.Puerto de la interfaz Modbus</translation>
    </message>
    <message>
        <source>Unit.Speed Unit</source>
        <translation>Unidades.Unidad de velocidad</translation>
    </message>
    <message>
        <source>Unit.Angle Speed Unit</source>
        <translation>Unidades.Unidad de velocidad angular</translation>
    </message>
    <message>
        <source>Unit.Acceleration Unit</source>
        <translation>Unidades.Unidad de aceleración</translation>
    </message>
    <message>
        <source>Unit.Angle Pulse Equivalent Unit</source>
        <translation>Unidades.Unidad del equivalente de pulso angular</translation>
    </message>
    <message>
        <source>Joystick.Advanced Joystick Command Need Press Fn+ Button</source>
        <translation>Joystick.Órdenes avanzadas del joystick con Fn+</translation>
    </message>
    <message>
        <source>Joystick.Chuck Joystick Command Need Press Fn+ Button</source>
        <translation>Joystick.Órdenes de mandril del joystick con Fn+</translation>
    </message>
    <message>
        <source>Machine.Machine Type</source>
        <translation>Máquina.Tipo de máquina</translation>
    </message>
    <message>
        <source>Software.Enable Advanced Fifo Mode</source>
        <translation>Software.Activar modo Fifo avanzado</translation>
    </message>
    <message>
        <source>Motion Planner.Interp Cycle</source>
        <translation>Planificador de movimiento.Ciclo de interpolación</translation>
    </message>
    <message>
        <source>Motion Planner.Max Pulse Num Per Cycle</source>
        <translation>Planificador de movimiento.Pulsos máximos por ciclo</translation>
    </message>
    <message>
        <source>Hardware.ZF Connect Type</source>
        <translation>Hardware.Tipo de conexión ZF</translation>
    </message>
    <message>
        <source>Hardware.ZF Model</source>
        <translation>Hardware.Modelo ZF</translation>
    </message>
    <message>
        <source>Follow.Curve Interp Merge Count</source>
        <translation>Seguimiento.Segmentos fusionados en interpolación de curvas</translation>
    </message>
    <message>
        <source>Advanced.Motion Card Curve DO Port</source>
        <translation>Avanzado.Puerto DO de curva de la tarjeta de movimiento</translation>
    </message>
    <message>
        <source>Advanced.Follow Done Control DO Port</source>
        <translation>Avanzado.Puerto DO de seguimiento listo</translation>
    </message>
    <message>
        <source>Follow.Curve Forward Time</source>
        <translation>Seguimiento.Tiempo de anticipación de curva</translation>
    </message>
    <message>
        <source>Follow.Curve Follow Delay Time</source>
        <translation>Seguimiento.Retardo de seguimiento en curva</translation>
    </message>
    <message>
        <source>Follow.Curve Follow Mode</source>
        <translation>Seguimiento.Modo de seguimiento en curva</translation>
    </message>
    <message>
        <source>Follow.Curve Follow Change Time</source>
        <translation>Seguimiento.Tiempo de cambio de seguimiento en curva</translation>
    </message>
    <message>
        <source>Follow.Edge Follow Signal Time</source>
        <translation>Seguimiento.Tiempo de señal de seguimiento de borde</translation>
    </message>
    <message>
        <source>Follow.Enable PRX Control</source>
        <translation>Seguimiento.Activar control PRX</translation>
    </message>
    <message>
        <source>X Axis.Pulse Equivalent</source>
        <translation>Eje X.Equivalente de pulso</translation>
    </message>
    <message>
        <source>X Axis.Max Length</source>
        <translation>Eje X.Recorrido máximo</translation>
    </message>
    <message>
        <source>X Axis.Axis Index</source>
        <translation>Eje X.Índice del eje</translation>
    </message>
    <message>
        <source>X Axis.Axis Type</source>
        <translation>Eje X.Tipo de eje</translation>
    </message>
    <message>
        <source>X Axis.Double Driver</source>
        <translation>Eje X.Doble accionamiento</translation>
    </message>
    <message>
        <source>X Axis.Encoder Reversed</source>
        <translation>Eje X.Encoder invertido</translation>
    </message>
    <message>
        <source>X Axis.Limit Type</source>
        <translation>Eje X.Tipo de final de carrera</translation>
    </message>
    <message>
        <source>X Axis.Home Type</source>
        <translation>Eje X.Tipo de origen</translation>
    </message>
    <message>
        <source>X Axis Go Origin.Go Origin Sample Signal</source>
        <translation>Eje X ir al origen.Señal de referencia del origen</translation>
    </message>
    <message>
        <source>X Axis Go Origin.Go Origin Direction</source>
        <translation>Eje X ir al origen.Dirección de ir al origen</translation>
    </message>
    <message>
        <source>X Axis Go Origin.Go Origin Offset</source>
        <translation>Eje X ir al origen.Desplazamiento del origen</translation>
    </message>
    <message>
        <source>X Axis Go Origin.Go Origin Use Z Signal</source>
        <translation>Eje X ir al origen.Usar señal Z al ir al origen</translation>
    </message>
    <message>
        <source>X Axis Go Origin.Go Origin Fast Speed</source>
        <translation>Eje X ir al origen.Velocidad rápida al origen</translation>
    </message>
    <message>
        <source>X Axis Go Origin.Go Origin Slow Speed</source>
        <translation>Eje X ir al origen.Velocidad lenta al origen</translation>
    </message>
    <message>
        <source>Y1 Axis.Pulse Equivalent</source>
        <translation>Eje Y1.Equivalente de pulso</translation>
    </message>
    <message>
        <source>Y1 Axis.Max Length</source>
        <translation>Eje Y1.Recorrido máximo</translation>
    </message>
    <message>
        <source>Y1 Axis.Axis Index</source>
        <translation>Eje Y1.Índice del eje</translation>
    </message>
    <message>
        <source>Y1 Axis.Axis Type</source>
        <translation>Eje Y1.Tipo de eje</translation>
    </message>
    <message>
        <source>Y1 Axis.Double Driver</source>
        <translation>Eje Y1.Doble accionamiento</translation>
    </message>
    <message>
        <source>Y1 Axis.Encoder Reversed</source>
        <translation>Eje Y1.Encoder invertido</translation>
    </message>
    <message>
        <source>Y1 Axis.Limit Type</source>
        <translation>Eje Y1.Tipo de final de carrera</translation>
    </message>
    <message>
        <source>Y1 Axis.Home Type</source>
        <translation>Eje Y1.Tipo de origen</translation>
    </message>
    <message>
        <source>Y1 Axis Go Origin.Go Origin Sample Signal</source>
        <translation>Eje Y1 ir al origen.Señal de referencia del origen</translation>
    </message>
    <message>
        <source>Y1 Axis Go Origin.Go Origin Direction</source>
        <translation>Eje Y1 ir al origen.Dirección de ir al origen</translation>
    </message>
    <message>
        <source>Y1 Axis Go Origin.Go Origin Offset</source>
        <translation>Eje Y1 ir al origen.Desplazamiento del origen</translation>
    </message>
    <message>
        <source>Y1 Axis Go Origin.Go Origin Use Z Signal</source>
        <translation>Eje Y1 ir al origen.Usar señal Z al ir al origen</translation>
    </message>
    <message>
        <source>Y1 Axis Go Origin.Go Origin Fast Speed</source>
        <translation>Eje Y1 ir al origen.Velocidad rápida al origen</translation>
    </message>
    <message>
        <source>Y1 Axis Go Origin.Go Origin Slow Speed</source>
        <translation>Eje Y1 ir al origen.Velocidad lenta al origen</translation>
    </message>
    <message>
        <source>Y1 Axis Switch.Enable Axis Low Bit DO Port</source>
        <translation>Interruptores del eje Y1.Puerto DO bit bajo de habilitación del eje</translation>
    </message>
    <message>
        <source>Y1 Axis Switch.Enable Axis Low Bit DO Logic</source>
        <translation>Interruptores del eje Y1.Lógica DO bit bajo de habilitación del eje</translation>
    </message>
    <message>
        <source>Y1 Axis Switch.Enable Axis High Bit DO Port</source>
        <translation>Interruptores del eje Y1.Puerto DO bit alto de habilitación del eje</translation>
    </message>
    <message>
        <source>Y1 Axis Switch.Enable Axis High Bit DO Logic</source>
        <translation>Interruptores del eje Y1.Lógica DO bit alto de habilitación del eje</translation>
    </message>
    <message>
        <source>Y1 Axis Switch.Enable Axis Check DI Port</source>
        <translation>Interruptores del eje Y1.Puerto DI de control de habilitación del eje</translation>
    </message>
    <message>
        <source>Y2 Axis.Pulse Equivalent</source>
        <translation>Eje Y2.Equivalente de pulso</translation>
    </message>
    <message>
        <source>Y2 Axis.Max Length</source>
        <translation>Eje Y2.Recorrido máximo</translation>
    </message>
    <message>
        <source>Y2 Axis.Axis Index</source>
        <translation>Eje Y2.Índice del eje</translation>
    </message>
    <message>
        <source>Y2 Axis.Axis Type</source>
        <translation>Eje Y2.Tipo de eje</translation>
    </message>
    <message>
        <source>Y2 Axis.Double Driver</source>
        <translation>Eje Y2.Doble accionamiento</translation>
    </message>
    <message>
        <source>Y2 Axis.Encoder Reversed</source>
        <translation>Eje Y2.Encoder invertido</translation>
    </message>
    <message>
        <source>Y2 Axis.Limit Type</source>
        <translation>Eje Y2.Tipo de final de carrera</translation>
    </message>
    <message>
        <source>Y2 Axis.Home Type</source>
        <translation>Eje Y2.Tipo de origen</translation>
    </message>
    <message>
        <source>Y2 Axis Go Origin.Go Origin Sample Signal</source>
        <translation>Eje Y2 ir al origen.Señal de referencia del origen</translation>
    </message>
    <message>
        <source>Y2 Axis Go Origin.Go Origin Direction</source>
        <translation>Eje Y2 ir al origen.Dirección de ir al origen</translation>
    </message>
    <message>
        <source>Y2 Axis Go Origin.Go Origin Offset</source>
        <translation>Eje Y2 ir al origen.Desplazamiento del origen</translation>
    </message>
    <message>
        <source>Y2 Axis Go Origin.Go Origin Use Z Signal</source>
        <translation>Eje Y2 ir al origen.Usar señal Z al ir al origen</translation>
    </message>
    <message>
        <source>Y2 Axis Go Origin.Go Origin Fast Speed</source>
        <translation>Eje Y2 ir al origen.Velocidad rápida al origen</translation>
    </message>
    <message>
        <source>Y2 Axis Go Origin.Go Origin Slow Speed</source>
        <translation>Eje Y2 ir al origen.Velocidad lenta al origen</translation>
    </message>
    <message>
        <source>Y2 Axis Switch.Enable Axis Low Bit DO Port</source>
        <translation>Interruptores del eje Y2.Puerto DO bit bajo de habilitación del eje</translation>
    </message>
    <message>
        <source>Y2 Axis Switch.Enable Axis Low Bit DO Logic</source>
        <translation>Interruptores del eje Y2.Lógica DO bit bajo de habilitación del eje</translation>
    </message>
    <message>
        <source>Y2 Axis Switch.Enable Axis High Bit DO Port</source>
        <translation>Interruptores del eje Y2.Puerto DO bit alto de habilitación del eje</translation>
    </message>
    <message>
        <source>Y2 Axis Switch.Enable Axis High Bit DO Logic</source>
        <translation>Interruptores del eje Y2.Lógica DO bit alto de habilitación del eje</translation>
    </message>
    <message>
        <source>Y2 Axis Switch.Enable Axis Check DI Port</source>
        <translation>Interruptores del eje Y2.Puerto DI de control de habilitación del eje</translation>
    </message>
    <message>
        <source>Y3 Axis.Pulse Equivalent</source>
        <translation>Eje Y3.Equivalente de pulso</translation>
    </message>
    <message>
        <source>Y3 Axis.Max Length</source>
        <translation>Eje Y3.Recorrido máximo</translation>
    </message>
    <message>
        <source>Y3 Axis.Axis Index</source>
        <translation>Eje Y3.Índice del eje</translation>
    </message>
    <message>
        <source>Y3 Axis.Axis Type</source>
        <translation>Eje Y3.Tipo de eje</translation>
    </message>
    <message>
        <source>Y3 Axis.Double Driver</source>
        <translation>Eje Y3.Doble accionamiento</translation>
    </message>
    <message>
        <source>Y3 Axis.Encoder Reversed</source>
        <translation>Eje Y3.Encoder invertido</translation>
    </message>
    <message>
        <source>Y3 Axis.Limit Type</source>
        <translation>Eje Y3.Tipo de final de carrera</translation>
    </message>
    <message>
        <source>Y3 Axis.Home Type</source>
        <translation>Eje Y3.Tipo de origen</translation>
    </message>
    <message>
        <source>Y3 Axis Go Origin.Go Origin Sample Signal</source>
        <translation>Eje Y3 ir al origen.Señal de referencia del origen</translation>
    </message>
    <message>
        <source>Y3 Axis Go Origin.Go Origin Direction</source>
        <translation>Eje Y3 ir al origen.Dirección de ir al origen</translation>
    </message>
    <message>
        <source>Y3 Axis Go Origin.Go Origin Offset</source>
        <translation>Eje Y3 ir al origen.Desplazamiento del origen</translation>
    </message>
    <message>
        <source>Y3 Axis Go Origin.Go Origin Use Z Signal</source>
        <translation>Eje Y3 ir al origen.Usar señal Z al ir al origen</translation>
    </message>
    <message>
        <source>Y3 Axis Go Origin.Go Origin Fast Speed</source>
        <translation>Eje Y3 ir al origen.Velocidad rápida al origen</translation>
    </message>
    <message>
        <source>Y3 Axis Go Origin.Go Origin Slow Speed</source>
        <translation>Eje Y3 ir al origen.Velocidad lenta al origen</translation>
    </message>
    <message>
        <source>Y3 Axis Switch.Enable Axis Low Bit DO Port</source>
        <translation>Interruptores del eje Y3.Puerto DO bit bajo de habilitación del eje</translation>
    </message>
    <message>
        <source>Y3 Axis Switch.Enable Axis Low Bit DO Logic</source>
        <translation>Interruptores del eje Y3.Lógica DO bit bajo de habilitación del eje</translation>
    </message>
    <message>
        <source>Y3 Axis Switch.Enable Axis High Bit DO Port</source>
        <translation>Interruptores del eje Y3.Puerto DO bit alto de habilitación del eje</translation>
    </message>
    <message>
        <source>Y3 Axis Switch.Enable Axis High Bit DO Logic</source>
        <translation>Interruptores del eje Y3.Lógica DO bit alto de habilitación del eje</translation>
    </message>
    <message>
        <source>Y3 Axis Switch.Enable Axis Check DI Port</source>
        <translation>Interruptores del eje Y3.Puerto DI de control de habilitación del eje</translation>
    </message>
    <message>
        <source>B1 Axis.Pulse Equivalent</source>
        <translation>Eje B1.Equivalente de pulso</translation>
    </message>
    <message>
        <source>B1 Axis.Axis Index</source>
        <translation>Eje B1.Índice del eje</translation>
    </message>
    <message>
        <source>B1 Axis.Axis Type</source>
        <translation>Eje B1.Tipo de eje</translation>
    </message>
    <message>
        <source>B1 Axis.Double Driver</source>
        <translation>Eje B1.Doble accionamiento</translation>
    </message>
    <message>
        <source>B1 Axis.Encoder Reversed</source>
        <translation>Eje B1.Encoder invertido</translation>
    </message>
    <message>
        <source>B1 Axis.Limit Type</source>
        <translation>Eje B1.Tipo de final de carrera</translation>
    </message>
    <message>
        <source>B1 Axis.Home Type</source>
        <translation>Eje B1.Tipo de origen</translation>
    </message>
    <message>
        <source>B1 Axis Go Origin.Go Origin Sample Signal</source>
        <translation>Eje B1 ir al origen.Señal de referencia del origen</translation>
    </message>
    <message>
        <source>B1 Axis Go Origin.Go Origin Direction</source>
        <translation>Eje B1 ir al origen.Dirección de ir al origen</translation>
    </message>
    <message>
        <source>B1 Axis Go Origin.Go Origin Offset</source>
        <translation>Eje B1 ir al origen.Desplazamiento del origen</translation>
    </message>
    <message>
        <source>B1 Axis Go Origin.Go Origin Use Z Signal</source>
        <translation>Eje B1 ir al origen.Usar señal Z al ir al origen</translation>
    </message>
    <message>
        <source>B1 Axis Go Origin.Go Origin Fast Speed</source>
        <translation>Eje B1 ir al origen.Velocidad rápida al origen</translation>
    </message>
    <message>
        <source>B1 Axis Go Origin.Go Origin Slow Speed</source>
        <translation>Eje B1 ir al origen.Velocidad lenta al origen</translation>
    </message>
    <message>
        <source>B1 Axis Switch.Enable Axis Low Bit DO Port</source>
        <translation>Interruptores del eje B1.Puerto DO bit bajo de habilitación del eje</translation>
    </message>
    <message>
        <source>B1 Axis Switch.Enable Axis Low Bit DO Logic</source>
        <translation>Interruptores del eje B1.Lógica DO bit bajo de habilitación del eje</translation>
    </message>
    <message>
        <source>B1 Axis Switch.Enable Axis High Bit DO Port</source>
        <translation>Interruptores del eje B1.Puerto DO bit alto de habilitación del eje</translation>
    </message>
    <message>
        <source>B1 Axis Switch.Enable Axis High Bit DO Logic</source>
        <translation>Interruptores del eje B1.Lógica DO bit alto de habilitación del eje</translation>
    </message>
    <message>
        <source>B1 Axis Switch.Enable Axis Check DI Port</source>
        <translation>Interruptores del eje B1.Puerto DI de control de habilitación del eje</translation>
    </message>
    <message>
        <source>B2 Axis.Pulse Equivalent</source>
        <translation>Eje B2.Equivalente de pulso</translation>
    </message>
    <message>
        <source>B2 Axis.Axis Index</source>
        <translation>Eje B2.Índice del eje</translation>
    </message>
    <message>
        <source>B2 Axis.Axis Type</source>
        <translation>Eje B2.Tipo de eje</translation>
    </message>
    <message>
        <source>B2 Axis.Double Driver</source>
        <translation>Eje B2.Doble accionamiento</translation>
    </message>
    <message>
        <source>B2 Axis.Encoder Reversed</source>
        <translation>Eje B2.Encoder invertido</translation>
    </message>
    <message>
        <source>B2 Axis.Limit Type</source>
        <translation>Eje B2.Tipo de final de carrera</translation>
    </message>
    <message>
        <source>B2 Axis.Home Type</source>
        <translation>Eje B2.Tipo de origen</translation>
    </message>
    <message>
        <source>B2 Axis Go Origin.Go Origin Sample Signal</source>
        <translation>Eje B2 ir al origen.Señal de referencia del origen</translation>
    </message>
    <message>
        <source>B2 Axis Go Origin.Go Origin Direction</source>
        <translation>Eje B2 ir al origen.Dirección de ir al origen</translation>
    </message>
    <message>
        <source>B2 Axis Go Origin.Go Origin Offset</source>
        <translation>Eje B2 ir al origen.Desplazamiento del origen</translation>
    </message>
    <message>
        <source>B2 Axis Go Origin.Go Origin Use Z Signal</source>
        <translation>Eje B2 ir al origen.Usar señal Z al ir al origen</translation>
    </message>
    <message>
        <source>B2 Axis Go Origin.Go Origin Fast Speed</source>
        <translation>Eje B2 ir al origen.Velocidad rápida al origen</translation>
    </message>
    <message>
        <source>B2 Axis Go Origin.Go Origin Slow Speed</source>
        <translation>Eje B2 ir al origen.Velocidad lenta al origen</translation>
    </message>
    <message>
        <source>B3 Axis.Pulse Equivalent</source>
        <translation>Eje B3.Equivalente de pulso</translation>
    </message>
    <message>
        <source>B3 Axis.Axis Index</source>
        <translation>Eje B3.Índice del eje</translation>
    </message>
    <message>
        <source>B3 Axis.Axis Type</source>
        <translation>Eje B3.Tipo de eje</translation>
    </message>
    <message>
        <source>B3 Axis.Double Driver</source>
        <translation>Eje B3.Doble accionamiento</translation>
    </message>
    <message>
        <source>B3 Axis.Encoder Reversed</source>
        <translation>Eje B3.Encoder invertido</translation>
    </message>
    <message>
        <source>B3 Axis.Limit Type</source>
        <translation>Eje B3.Tipo de final de carrera</translation>
    </message>
    <message>
        <source>B3 Axis.Home Type</source>
        <translation>Eje B3.Tipo de origen</translation>
    </message>
    <message>
        <source>B3 Axis Go Origin.Go Origin Sample Signal</source>
        <translation>Eje B3 ir al origen.Señal de referencia del origen</translation>
    </message>
    <message>
        <source>B3 Axis Go Origin.Go Origin Direction</source>
        <translation>Eje B3 ir al origen.Dirección de ir al origen</translation>
    </message>
    <message>
        <source>B3 Axis Go Origin.Go Origin Offset</source>
        <translation>Eje B3 ir al origen.Desplazamiento del origen</translation>
    </message>
    <message>
        <source>B3 Axis Go Origin.Go Origin Use Z Signal</source>
        <translation>Eje B3 ir al origen.Usar señal Z al ir al origen</translation>
    </message>
    <message>
        <source>B3 Axis Go Origin.Go Origin Fast Speed</source>
        <translation>Eje B3 ir al origen.Velocidad rápida al origen</translation>
    </message>
    <message>
        <source>B3 Axis Go Origin.Go Origin Slow Speed</source>
        <translation>Eje B3 ir al origen.Velocidad lenta al origen</translation>
    </message>
    <message>
        <source>B3 Axis Switch.Enable Axis Low Bit DO Port</source>
        <translation>Interruptores del eje B3.Puerto DO bit bajo de habilitación del eje</translation>
    </message>
    <message>
        <source>B3 Axis Switch.Enable Axis Low Bit DO Logic</source>
        <translation>Interruptores del eje B3.Lógica DO bit bajo de habilitación del eje</translation>
    </message>
    <message>
        <source>B3 Axis Switch.Enable Axis High Bit DO Port</source>
        <translation>Interruptores del eje B3.Puerto DO bit alto de habilitación del eje</translation>
    </message>
    <message>
        <source>B3 Axis Switch.Enable Axis High Bit DO Logic</source>
        <translation>Interruptores del eje B3.Lógica DO bit alto de habilitación del eje</translation>
    </message>
    <message>
        <source>B3 Axis Switch.Enable Axis Check DI Port</source>
        <translation>Interruptores del eje B3.Puerto DI de control de habilitación del eje</translation>
    </message>
    <message>
        <source>V Axis.Pulse Equivalent</source>
        <translation>Eje V.Equivalente de pulso</translation>
    </message>
    <message>
        <source>V Axis.Max Length</source>
        <translation>Eje V.Recorrido máximo</translation>
    </message>
    <message>
        <source>V Axis.Axis Index</source>
        <translation>Eje V.Índice del eje</translation>
    </message>
    <message>
        <source>V Axis.Axis Type</source>
        <translation>Eje V.Tipo de eje</translation>
    </message>
    <message>
        <source>V Axis.Double Driver</source>
        <translation>Eje V.Doble accionamiento</translation>
    </message>
    <message>
        <source>V Axis.Encoder Reversed</source>
        <translation>Eje V.Encoder invertido</translation>
    </message>
    <message>
        <source>V Axis.Limit Type</source>
        <translation>Eje V.Tipo de final de carrera</translation>
    </message>
    <message>
        <source>V Axis.Home Type</source>
        <translation>Eje V.Tipo de origen</translation>
    </message>
    <message>
        <source>V Axis Go Origin.Go Origin Sample Signal</source>
        <translation>Eje V ir al origen.Señal de referencia del origen</translation>
    </message>
    <message>
        <source>V Axis Go Origin.Go Origin Direction</source>
        <translation>Eje V ir al origen.Dirección de ir al origen</translation>
    </message>
    <message>
        <source>V Axis Go Origin.Go Origin Offset</source>
        <translation>Eje V ir al origen.Desplazamiento del origen</translation>
    </message>
    <message>
        <source>V Axis Go Origin.Go Origin Use Z Signal</source>
        <translation>Eje V ir al origen.Usar señal Z al ir al origen</translation>
    </message>
    <message>
        <source>V Axis Go Origin.Go Origin Fast Speed</source>
        <translation>Eje V ir al origen.Velocidad rápida al origen</translation>
    </message>
    <message>
        <source>V Axis Go Origin.Go Origin Slow Speed</source>
        <translation>Eje V ir al origen.Velocidad lenta al origen</translation>
    </message>
    <message>
        <source>Z Axis.Pulse Equivalent</source>
        <translation>Eje Z.Equivalente de pulso</translation>
    </message>
    <message>
        <source>Z Axis.Max Length</source>
        <translation>Eje Z.Recorrido máximo</translation>
    </message>
    <message>
        <source>Z Axis.Axis Index</source>
        <translation>Eje Z.Índice del eje</translation>
    </message>
    <message>
        <source>Z Axis.Axis Type</source>
        <translation>Eje Z.Tipo de eje</translation>
    </message>
    <message>
        <source>Z Axis.Double Driver</source>
        <translation>Eje Z.Doble accionamiento</translation>
    </message>
    <message>
        <source>Z Axis.Encoder Reversed</source>
        <translation>Eje Z.Encoder invertido</translation>
    </message>
    <message>
        <source>Z Axis.Limit Type</source>
        <translation>Eje Z.Tipo de final de carrera</translation>
    </message>
    <message>
        <source>Z Axis.Home Type</source>
        <translation>Eje Z.Tipo de origen</translation>
    </message>
    <message>
        <source>Z Axis Go Origin.Go Origin Sample Signal</source>
        <translation>Eje Z ir al origen.Señal de referencia del origen</translation>
    </message>
    <message>
        <source>Z Axis Go Origin.Go Origin Direction</source>
        <translation>Eje Z ir al origen.Dirección de ir al origen</translation>
    </message>
    <message>
        <source>Z Axis Go Origin.Go Origin Offset</source>
        <translation>Eje Z ir al origen.Desplazamiento del origen</translation>
    </message>
    <message>
        <source>Z Axis Go Origin.Go Origin Use Z Signal</source>
        <translation>Eje Z ir al origen.Usar señal Z al ir al origen</translation>
    </message>
    <message>
        <source>Z Axis Go Origin.Go Origin Fast Speed</source>
        <translation>Eje Z ir al origen.Velocidad rápida al origen</translation>
    </message>
    <message>
        <source>Z Axis Go Origin.Go Origin Slow Speed</source>
        <translation>Eje Z ir al origen.Velocidad lenta al origen</translation>
    </message>
    <message>
        <source>B Axis.Pulse Equivalent</source>
        <translation>Eje B.Equivalente de pulso</translation>
    </message>
    <message>
        <source>B Axis.Axis Index</source>
        <translation>Eje B.Índice del eje</translation>
    </message>
    <message>
        <source>B Axis.Axis Type</source>
        <translation>Eje B.Tipo de eje</translation>
    </message>
    <message>
        <source>B Axis.Double Driver</source>
        <translation>Eje B.Doble accionamiento</translation>
    </message>
    <message>
        <source>B Axis.Encoder Reversed</source>
        <translation>Eje B.Encoder invertido</translation>
    </message>
    <message>
        <source>B Axis.Limit Type</source>
        <translation>Eje B.Tipo de final de carrera</translation>
    </message>
    <message>
        <source>B Axis.Home Type</source>
        <translation>Eje B.Tipo de origen</translation>
    </message>
    <message>
        <source>B Axis Go Origin.Go Origin Sample Signal</source>
        <translation>Eje B ir al origen.Señal de referencia del origen</translation>
    </message>
    <message>
        <source>B Axis Go Origin.Go Origin Direction</source>
        <translation>Eje B ir al origen.Dirección de ir al origen</translation>
    </message>
    <message>
        <source>B Axis Go Origin.Go Origin Offset</source>
        <translation>Eje B ir al origen.Desplazamiento del origen</translation>
    </message>
    <message>
        <source>B Axis Go Origin.Go Origin Use Z Signal</source>
        <translation>Eje B ir al origen.Usar señal Z al ir al origen</translation>
    </message>
    <message>
        <source>B Axis Go Origin.Go Origin Fast Speed</source>
        <translation>Eje B ir al origen.Velocidad rápida al origen</translation>
    </message>
    <message>
        <source>B Axis Go Origin.Go Origin Slow Speed</source>
        <translation>Eje B ir al origen.Velocidad lenta al origen</translation>
    </message>
    <message>
        <source>Ext U Axis.Pulse Equivalent</source>
        <translation>Eje U de extensión.Equivalente de pulso</translation>
    </message>
    <message>
        <source>Ext U Axis.Max Length</source>
        <translation>Eje U de extensión.Recorrido máximo</translation>
    </message>
    <message>
        <source>Ext U Axis.Axis Type</source>
        <translation>Eje U de extensión.Tipo de eje</translation>
    </message>
    <message>
        <source>Ext U Axis.Limit Type</source>
        <translation>Eje U de extensión.Tipo de final de carrera</translation>
    </message>
    <message>
        <source>Ext U Axis.Home Type</source>
        <translation>Eje U de extensión.Tipo de origen</translation>
    </message>
    <message>
        <source>Ext U Axis Go Origin.Go Origin Sample Signal</source>
        <translation>Eje U de extensión ir al origen.Señal de referencia del origen</translation>
    </message>
    <message>
        <source>Ext U Axis Go Origin.Go Origin Direction</source>
        <translation>Eje U de extensión ir al origen.Dirección de ir al origen</translation>
    </message>
    <message>
        <source>Ext U Axis Go Origin.Go Origin Offset</source>
        <translation>Eje U de extensión ir al origen.Desplazamiento del origen</translation>
    </message>
    <message>
        <source>Ext U Axis Go Origin.Go Origin Use Z Signal</source>
        <translation>Eje U de extensión ir al origen.Usar señal Z al ir al origen</translation>
    </message>
    <message>
        <source>Ext U Axis Go Origin.Go Origin Fast Speed</source>
        <translation>Eje U de extensión ir al origen.Velocidad rápida al origen</translation>
    </message>
    <message>
        <source>Ext U Axis Go Origin.Go Origin Slow Speed</source>
        <translation>Eje U de extensión ir al origen.Velocidad lenta al origen</translation>
    </message>
    <message>
        <source>Ext V Axis.Pulse Equivalent</source>
        <translation>Eje V de extensión.Equivalente de pulso</translation>
    </message>
    <message>
        <source>Ext V Axis.Max Length</source>
        <translation>Eje V de extensión.Recorrido máximo</translation>
    </message>
    <message>
        <source>Ext V Axis.Axis Type</source>
        <translation>Eje V de extensión.Tipo de eje</translation>
    </message>
    <message>
        <source>Ext V Axis.Limit Type</source>
        <translation>Eje V de extensión.Tipo de final de carrera</translation>
    </message>
    <message>
        <source>Ext V Axis.Home Type</source>
        <translation>Eje V de extensión.Tipo de origen</translation>
    </message>
    <message>
        <source>Ext V Axis Go Origin.Go Origin Sample Signal</source>
        <translation>Eje V de extensión ir al origen.Señal de referencia del origen</translation>
    </message>
    <message>
        <source>Ext V Axis Go Origin.Go Origin Direction</source>
        <translation>Eje V de extensión ir al origen.Dirección de ir al origen</translation>
    </message>
    <message>
        <source>Ext V Axis Go Origin.Go Origin Offset</source>
        <translation>Eje V de extensión ir al origen.Desplazamiento del origen</translation>
    </message>
    <message>
        <source>Ext V Axis Go Origin.Go Origin Use Z Signal</source>
        <translation>Eje V de extensión ir al origen.Usar señal Z al ir al origen</translation>
    </message>
    <message>
        <source>Ext V Axis Go Origin.Go Origin Fast Speed</source>
        <translation>Eje V de extensión ir al origen.Velocidad rápida al origen</translation>
    </message>
    <message>
        <source>Ext V Axis Go Origin.Go Origin Slow Speed</source>
        <translation>Eje V de extensión ir al origen.Velocidad lenta al origen</translation>
    </message>
    <message>
        <source>Advanced.Use Double Go Origin Mode</source>
        <translation>Avanzado.Usar modo de doble ir al origen</translation>
    </message>
    <message>
        <source>Advanced.Enable Double Driver Alarm</source>
        <translation>Avanzado.Activar alarma de doble accionamiento</translation>
    </message>
    <message>
        <source>Advanced.Double Driver Tolerance</source>
        <translation>Avanzado.Tolerancia de doble accionamiento</translation>
    </message>
    <message>
        <source>Advanced.Double Driver Tolerance Time</source>
        <translation>Avanzado.Tiempo de tolerancia de doble accionamiento</translation>
    </message>
    <message>
        <source>Advanced.Enable Encoder 4 Multiplier Freqency</source>
        <translation>Avanzado.Activar multiplicación x4 del encoder</translation>
    </message>
    <message>
        <source>Advanced.Mark Point Enable X Axis</source>
        <translation>Avanzado.Punto de marca usa el eje X</translation>
    </message>
    <message>
        <source>Advanced.Mark Point Enable Y Axis</source>
        <translation>Avanzado.Punto de marca usa el eje Y</translation>
    </message>
    <message>
        <source>Advanced.Mark Point Enable B Axis</source>
        <translation>Avanzado.Punto de marca usa el eje B</translation>
    </message>
    <message>
        <source>Advanced.Return Home Point Enable X Axis</source>
        <translation>Avanzado.Volver al punto de reposo con el eje X</translation>
    </message>
    <message>
        <source>Advanced.Return Home Point Enable Y Axis</source>
        <translation>Avanzado.Volver al punto de reposo con el eje Y</translation>
    </message>
    <message>
        <source>Advanced.Return Home Point Enable B Axis</source>
        <translation>Avanzado.Volver al punto de reposo con el eje B</translation>
    </message>
    <message>
        <source>Advanced.X/Y Axis Manual Jog Change</source>
        <translation>Avanzado.Intercambiar avance manual X/Y</translation>
    </message>
    <message>
        <source>Advanced.X Axis Manual Jog Reverse Direction</source>
        <translation>Avanzado.Invertir avance manual del eje X</translation>
    </message>
    <message>
        <source>Advanced.Y Axis Manual Jog Reverse Direction</source>
        <translation>Avanzado.Invertir avance manual del eje Y</translation>
    </message>
    <message>
        <source>Seek Center.X Axis Center Offset</source>
        <translation>Búsqueda del centro.Desplazamiento del centro en X</translation>
    </message>
    <message>
        <source>Seek Center.Z Axis Center Offset</source>
        <translation>Búsqueda del centro.Desplazamiento del centro en Z</translation>
    </message>
    <message>
        <source>Axis Mapping.Z Axis Positive Limit Mapping DI Port</source>
        <translation>Asignación de ejes.Puerto DI del final de carrera positivo Z</translation>
    </message>
    <message>
        <source>Axis Mapping.Z Axis Negative Limit Mapping DI Port</source>
        <translation>Asignación de ejes.Puerto DI del final de carrera negativo Z</translation>
    </message>
    <message>
        <source>Axis Mapping.Z Axis Origin Mapping DI Port</source>
        <translation>Asignación de ejes.Puerto DI del origen Z</translation>
    </message>
    <message>
        <source>Axis Mapping.A Axis Positive Limit Mapping DI Port</source>
        <translation>Asignación de ejes.Puerto DI del final de carrera positivo A</translation>
    </message>
    <message>
        <source>Axis Mapping.A Axis Negative Limit Mapping DI Port</source>
        <translation>Asignación de ejes.Puerto DI del final de carrera negativo A</translation>
    </message>
    <message>
        <source>Short Tail.Enable Short Tail</source>
        <translation>Cola corta.Activar cola corta</translation>
    </message>
    <message>
        <source>Short Tail.Y Axis Extra Distance Length</source>
        <translation>Cola corta.Distancia adicional del eje Y</translation>
    </message>
    <message>
        <source>Short Tail.Short Tail Tube Trigger Condition Y Axis Position(Need To Be Less Than Y Axis Travel)</source>
        <translation>Cola corta.Posición Y que activa la cola corta (menor que el recorrido Y)</translation>
    </message>
    <message>
        <source>Short Tail Straddle Chuck.Straddle Chuck Action</source>
        <translation>Cola corta a través del mandril.Acción a través del mandril</translation>
    </message>
    <message>
        <source>Short Tail Straddle Chuck.Straddle Chuck Restore Action</source>
        <translation>Cola corta a través del mandril.Acción de restauración a través del mandril</translation>
    </message>
    <message>
        <source>Short Tail.Short Tail Tube Mode Open Max Position</source>
        <translation>Cola corta.Posición máxima de apertura en modo cola corta</translation>
    </message>
    <message>
        <source>Hardware.AF Connect Type</source>
        <translation>Hardware.Tipo de conexión AF</translation>
    </message>
    <message>
        <source>Hardware.Enable Advanced AF Serial Port</source>
        <translation>Hardware.Activar puerto serie AF avanzado</translation>
    </message>
    <message>
        <source>AF Axis.Axis Index</source>
        <translation>Eje AF.Índice del eje</translation>
    </message>
    <message>
        <source>AF Axis.Reverse Axis Direction</source>
        <translation>Eje AF.Invertir dirección del eje</translation>
    </message>
    <message>
        <source>AF Axis.Pulse Equivalent</source>
        <translation>Eje AF.Equivalente de pulso</translation>
    </message>
    <message>
        <source>AF Axis.Min Position</source>
        <translation>Eje AF.Posición mínima</translation>
    </message>
    <message>
        <source>AF Axis.Max Position</source>
        <translation>Eje AF.Posición máxima</translation>
    </message>
    <message>
        <source>AF Axis.Limit Type</source>
        <translation>Eje AF.Tipo de final de carrera</translation>
    </message>
    <message>
        <source>AF Axis.Home Type</source>
        <translation>Eje AF.Tipo de origen</translation>
    </message>
    <message>
        <source>AF Axis.Move Acc</source>
        <translation>Eje AF.Aceleración de movimiento</translation>
    </message>
    <message>
        <source>AF Axis Go Origin.Go Origin Sample Signal</source>
        <translation>Eje AF ir al origen.Señal de referencia del origen</translation>
    </message>
    <message>
        <source>AF Axis Go Origin.Go Origin Direction</source>
        <translation>Eje AF ir al origen.Dirección de ir al origen</translation>
    </message>
    <message>
        <source>AF Axis Go Origin.Go Origin Offset</source>
        <translation>Eje AF ir al origen.Desplazamiento del origen</translation>
    </message>
    <message>
        <source>AF Axis Go Origin.Go Origin Use Z Signal</source>
        <translation>Eje AF ir al origen.Usar señal Z al ir al origen</translation>
    </message>
    <message>
        <source>AF Axis Go Origin.Go Origin Fast Speed</source>
        <translation>Eje AF ir al origen.Velocidad rápida al origen</translation>
    </message>
    <message>
        <source>AF Axis Go Origin.Go Origin Slow Speed</source>
        <translation>Eje AF ir al origen.Velocidad lenta al origen</translation>
    </message>
    <message>
        <source>Hardware.Extend Card Connect Type</source>
        <translation>Hardware.Tipo de conexión de la tarjeta de extensión</translation>
    </message>
    <message>
        <source>Hardware.Extend Card Model</source>
        <translation>Hardware.Modelo de tarjeta de extensión</translation>
    </message>
    <message>
        <source>Hardware.Laser Connect Type</source>
        <translation>Hardware.Tipo de conexión del láser</translation>
    </message>
    <message>
        <source>Hardware.Laser Model</source>
        <translation>Hardware.Modelo de láser</translation>
    </message>
    <message>
        <source>IO.Laser Gate</source>
        <translation>E/S.Obturador láser</translation>
    </message>
    <message>
        <source>IO.Laser</source>
        <translation>E/S.Láser</translation>
    </message>
    <message>
        <source>IO.Red Light</source>
        <translation>E/S.Luz roja</translation>
    </message>
    <message>
        <source>DA.DA Index</source>
        <translation>DA.Índice DA</translation>
    </message>
    <message>
        <source>DA.DA Range</source>
        <translation>DA.Rango DA</translation>
    </message>
    <message>
        <source>DA.DA Default Enable</source>
        <translation>DA.DA activa por defecto</translation>
    </message>
    <message>
        <source>PC Serial.Serial Port</source>
        <translation>Puerto serie del PC.Puerto serie</translation>
    </message>
    <message>
        <source>Normal Pressure.Air</source>
        <translation>Presión normal.Aire</translation>
    </message>
    <message>
        <source>Normal Pressure.O2</source>
        <translation>Presión normal.O2</translation>
    </message>
    <message>
        <source>Normal Pressure.N2</source>
        <translation>Presión normal.N2</translation>
    </message>
    <message>
        <source>High Pressure.High Air</source>
        <translation>Alta presión.Aire a alta presión</translation>
    </message>
    <message>
        <source>High Pressure.High O2</source>
        <translation>Alta presión.O2 a alta presión</translation>
    </message>
    <message>
        <source>High Pressure.High N2</source>
        <translation>Alta presión.N2 a alta presión</translation>
    </message>
    <message>
        <source>Advanced.Side Protect Gas</source>
        <translation>Avanzado.Gas de protección lateral</translation>
    </message>
    <message>
        <source>Proportional Valve.Air Power DO Port</source>
        <translation>Válvula proporcional.Puerto DO de alimentación de aire</translation>
    </message>
    <message>
        <source>Proportional Valve.Air DA Index</source>
        <translation>Válvula proporcional.Índice DA de aire</translation>
    </message>
    <message>
        <source>Proportional Valve.Air Max Pressure</source>
        <translation>Válvula proporcional.Presión máxima de aire</translation>
    </message>
    <message>
        <source>Proportional Valve.O2 Power DO Port</source>
        <translation>Válvula proporcional.Puerto DO de alimentación de O2</translation>
    </message>
    <message>
        <source>Proportional Valve.O2 DA Index</source>
        <translation>Válvula proporcional.Índice DA de O2</translation>
    </message>
    <message>
        <source>Proportional Valve.O2 Max Pressure</source>
        <translation>Válvula proporcional.Presión máxima de O2</translation>
    </message>
    <message>
        <source>Proportional Valve.N2 Power DO Port</source>
        <translation>Válvula proporcional.Puerto DO de alimentación de N2</translation>
    </message>
    <message>
        <source>Proportional Valve.N2 DA Index</source>
        <translation>Válvula proporcional.Índice DA de N2</translation>
    </message>
    <message>
        <source>Proportional Valve.N2 Max Pressure</source>
        <translation>Válvula proporcional.Presión máxima de N2</translation>
    </message>
    <message>
        <source>Proportional Valve.DA Range</source>
        <translation>Válvula proporcional.Rango DA</translation>
    </message>
    <message>
        <source>Total.Gas Warn DI</source>
        <translation>Total.DI de alarma de gas</translation>
    </message>
    <message>
        <source>Total.Gas Warn DI Type</source>
        <translation>Total.Tipo DI de alarma de gas</translation>
    </message>
    <message>
        <source>Total.Low Gas Warn DI</source>
        <translation>Total.DI de alarma de gas bajo</translation>
    </message>
    <message>
        <source>Total.Low Gas Warn DI Type</source>
        <translation>Total.Tipo DI de alarma de gas bajo</translation>
    </message>
    <message>
        <source>Total.High Gas Warn DI</source>
        <translation>Total.DI de alarma de gas alto</translation>
    </message>
    <message>
        <source>Total.High Gas Warn DI Type</source>
        <translation>Total.Tipo DI de alarma de gas alto</translation>
    </message>
    <message>
        <source>Normal Pressure.Air Warn DI</source>
        <translation>Presión normal.DI de alarma de aire</translation>
    </message>
    <message>
        <source>Normal Pressure.Air Warn DI Type</source>
        <translation>Presión normal.Tipo DI de alarma de aire</translation>
    </message>
    <message>
        <source>Normal Pressure.O2 Warn DI</source>
        <translation>Presión normal.DI de alarma de O2</translation>
    </message>
    <message>
        <source>Normal Pressure.O2 Warn DI Type</source>
        <translation>Presión normal.Tipo DI de alarma de O2</translation>
    </message>
    <message>
        <source>Normal Pressure.N2 Warn DI</source>
        <translation>Presión normal.DI de alarma de N2</translation>
    </message>
    <message>
        <source>Normal Pressure.N2 Warn DI Type</source>
        <translation>Presión normal.Tipo DI de alarma de N2</translation>
    </message>
    <message>
        <source>High Pressure.High Air Warn DI</source>
        <translation>Alta presión.DI de alarma de aire a alta presión</translation>
    </message>
    <message>
        <source>High Pressure.High Air Warn DI Type</source>
        <translation>Alta presión.Tipo DI de alarma de aire a alta presión</translation>
    </message>
    <message>
        <source>High Pressure.High O2 Warn DI</source>
        <translation>Alta presión.DI de alarma de O2 a alta presión</translation>
    </message>
    <message>
        <source>High Pressure.High O2 Warn DI Type</source>
        <translation>Alta presión.Tipo DI de alarma de O2 a alta presión</translation>
    </message>
    <message>
        <source>High Pressure.High N2 Warn DI</source>
        <translation>Alta presión.DI de alarma de N2 a alta presión</translation>
    </message>
    <message>
        <source>High Pressure.High N2 Warn DI Type</source>
        <translation>Alta presión.Tipo DI de alarma de N2 a alta presión</translation>
    </message>
    <message>
        <source>Other.Gas Warn Detection Delay</source>
        <translation>Otros.Retardo de detección de alarma de gas</translation>
    </message>
    <message>
        <source>Indicator.{30D22CFF-7AFB-4624-8CF6-D9C407F63C34}/{6493FAD8-C6A6-4F06-AC49-C6CE5AB549B0}/{DE26815A-E0AD-4D76-B458-F6A987252FB0}/{C1E21A03-8ACD-4F77-8673-01A528C7381F}/{13A31990-E3D9-435F-84EF-96B834835A25}/{D479F86E-7D05-4EB1-9DCE-7F7CE9807D78}/{E401D781-C53C-44A5-98A8-46C5D701F130}</source>
        <translation>Indicador.{30D22CFF-7AFB-4624-8CF6-D9C407F63C34}/{6493FAD8-C6A6-4F06-AC49-C6CE5AB549B0}/{DE26815A-E0AD-4D76-B458-F6A987252FB0}/{C1E21A03-8ACD-4F77-8673-01A528C7381F}/{13A31990-E3D9-435F-84EF-96B834835A25}/{D479F86E-7D05-4EB1-9DCE-7F7CE9807D78}/{E401D781-C53C-44A5-98A8-46C5D701F130}</translation>
    </message>
    <message>
        <source>Custom DO.{8E5DECC6-ADD5-41D2-A9D7-1856CBC0A67F}/{0747B8AD-4F6F-467D-A418-7D00C6CDB76E}/{6857DEC7-7C7A-49A5-B95E-09801D2AE18F}/{2BAE8B57-5366-4B37-B688-E41E9478C78A}</source>
        <translation>DO personalizada.{8E5DECC6-ADD5-41D2-A9D7-1856CBC0A67F}/{0747B8AD-4F6F-467D-A418-7D00C6CDB76E}/{6857DEC7-7C7A-49A5-B95E-09801D2AE18F}/{2BAE8B57-5366-4B37-B688-E41E9478C78A}</translation>
    </message>
    <message>
        <source>Lubricate.Self-Lubricate DO Port</source>
        <translation>Lubricación.Puerto DO de autolubricación</translation>
    </message>
    <message>
        <source>Lubricate.Self-Lubricate DO Logic</source>
        <translation>Lubricación.Lógica DO de autolubricación</translation>
    </message>
    <message>
        <source>Lubricate.Self-Luricate Interval</source>
        <translation>Lubricación.Intervalo de autolubricación</translation>
    </message>
    <message>
        <source>Lubricate.Self-Luricate Keep Time</source>
        <translation>Lubricación.Duración de autolubricación</translation>
    </message>
    <message>
        <source>Lubricate.Self-Luricate DO Auto Close After Delay</source>
        <translation>Lubricación.DO de autolubricación se desactiva tras el retardo</translation>
    </message>
    <message>
        <source>Advanced.System Start Auto Open DO Port</source>
        <translation>Avanzado.Puerto DO que se activa al iniciar el sistema</translation>
    </message>
    <message>
        <source>Advanced.System Start Auto Open DO Logic</source>
        <translation>Avanzado.Lógica DO que se activa al iniciar el sistema</translation>
    </message>
    <message>
        <source>Advanced.After Process Done DO Port</source>
        <translation>Avanzado.Puerto DO tras fin de proceso</translation>
    </message>
    <message>
        <source>Advanced.After Process Done DO Logic</source>
        <translation>Avanzado.Lógica DO tras fin de proceso</translation>
    </message>
    <message>
        <source>Advanced.After Process Done Delay</source>
        <translation>Avanzado.Retardo tras fin de proceso</translation>
    </message>
    <message>
        <source>Advanced.After Process Done DO Auto Close After Delay</source>
        <translation>Avanzado.DO de fin de proceso se desactiva tras el retardo</translation>
    </message>
    <message>
        <source>Advanced.After ZF Move To Safe Position DO Port</source>
        <translation>Avanzado.Puerto DO tras mover ZF a posición segura</translation>
    </message>
    <message>
        <source>Advanced.After ZF Move To Safe Position DO Logic</source>
        <translation>Avanzado.Lógica DO tras mover ZF a posición segura</translation>
    </message>
    <message>
        <source>Custom Action.{977EF107-2099-4868-97EC-E8DC4DAFC154}/{10DC3709-9B29-4B07-8D55-543519C60326}/{DF2920AF-7BC4-48B2-8855-53D8C87640CC}</source>
        <translation>Acción personalizada.{977EF107-2099-4868-97EC-E8DC4DAFC154}/{10DC3709-9B29-4B07-8D55-543519C60326}/{DF2920AF-7BC4-48B2-8855-53D8C87640CC}</translation>
    </message>
    <message>
        <source>Custom Warning.{CE4097B2-6905-4DE5-A467-1A164EDC6E1C}/{93A6468E-9ED6-4809-BCA5-B1080E86B338}/{AB5F61CF-8971-435C-8180-D53F6E07DD0B}</source>
        <translation>Alarma personalizada.{CE4097B2-6905-4DE5-A467-1A164EDC6E1C}/{93A6468E-9ED6-4809-BCA5-B1080E86B338}/{AB5F61CF-8971-435C-8180-D53F6E07DD0B}</translation>
    </message>
    <message>
        <source>Custom Info.{30741D11-8454-4DD7-9862-83EB1B80E6BB}/{E7126A5A-FCA0-4AFF-A3BB-04C9CC8E9132}</source>
        <translation>Información personalizada.{30741D11-8454-4DD7-9862-83EB1B80E6BB}/{E7126A5A-FCA0-4AFF-A3BB-04C9CC8E9132}</translation>
    </message>
    <message>
        <source>Holder 1.Auto Down Position</source>
        <translation>Soporte 1.Posición de bajada automática</translation>
    </message>
    <message>
        <source>Holder 1.Warning Position(Greater Than Auto Down Position)</source>
        <translation>Soporte 1.Posición de alarma (mayor que la de bajada automática)</translation>
    </message>
    <message>
        <source>Holder 1.Auto Up Position(Less Than Auto Down Position)</source>
        <translation>Soporte 1.Posición de subida automática (menor que la de bajada automática)</translation>
    </message>
    <message>
        <source>Holder 1 Lift Up.Lift Up DO Port</source>
        <translation>Soporte 1 subir.Puerto DO de subida</translation>
    </message>
    <message>
        <source>Holder 1 Lift Up.Lift Up DO Logic</source>
        <translation>Soporte 1 subir.Lógica DO de subida</translation>
    </message>
    <message>
        <source>Holder 1 Lift Up.Lift Up Done DI Port</source>
        <translation>Soporte 1 subir.Puerto DI de subida completada</translation>
    </message>
    <message>
        <source>Holder 1 Lift Up.Lift Up Done DI Type</source>
        <translation>Soporte 1 subir.Tipo DI de subida completada</translation>
    </message>
    <message>
        <source>Holder 1 Lay Down.Lay Down DO Port</source>
        <translation>Soporte 1 bajar.Puerto DO de bajada</translation>
    </message>
    <message>
        <source>Holder 1 Lay Down.Lay Down DO Logic</source>
        <translation>Soporte 1 bajar.Lógica DO de bajada</translation>
    </message>
    <message>
        <source>Holder 1 Lay Down.Lay Down Done DI Port</source>
        <translation>Soporte 1 bajar.Puerto DI de bajada completada</translation>
    </message>
    <message>
        <source>Holder 1 Lay Down.Lay Down Done DI Type</source>
        <translation>Soporte 1 bajar.Tipo DI de bajada completada</translation>
    </message>
    <message>
        <source>Holder 1.Install Position</source>
        <translation>Soporte 1.Posición de montaje</translation>
    </message>
    <message>
        <source>Holder 1 Lift Up.Lift Up Delay</source>
        <translation>Soporte 1 subir.Retardo de subida</translation>
    </message>
    <message>
        <source>Holder 1 Lift Up.Lift Up DO Auto Close After Delay</source>
        <translation>Soporte 1 subir.DO de subida se desactiva tras el retardo</translation>
    </message>
    <message>
        <source>Holder 1 Lift Up.Lift Up DO Auto Close After Done</source>
        <translation>Soporte 1 subir.DO de subida se desactiva al completar</translation>
    </message>
    <message>
        <source>Holder 1 Lay Down.Lay Down Delay</source>
        <translation>Soporte 1 bajar.Retardo de bajada</translation>
    </message>
    <message>
        <source>Holder 1 Lay Down.Lay Down DO Auto Close After Delay</source>
        <translation>Soporte 1 bajar.DO de bajada se desactiva tras el retardo</translation>
    </message>
    <message>
        <source>Holder 1 Lay Down.Lay Down DO Auto Close After Done</source>
        <translation>Soporte 1 bajar.DO de bajada se desactiva al completar</translation>
    </message>
    <message>
        <source>Holder 2.Auto Down Position</source>
        <translation>Soporte 2.Posición de bajada automática</translation>
    </message>
    <message>
        <source>Holder 2.Warning Position(Greater Than Auto Down Position)</source>
        <translation>Soporte 2.Posición de alarma (mayor que la de bajada automática)</translation>
    </message>
    <message>
        <source>Holder 2.Auto Up Position(Less Than Auto Down Position)</source>
        <translation>Soporte 2.Posición de subida automática (menor que la de bajada automática)</translation>
    </message>
    <message>
        <source>Holder 2 Lift Up.Lift Up DO Port</source>
        <translation>Soporte 2 subir.Puerto DO de subida</translation>
    </message>
    <message>
        <source>Holder 2 Lift Up.Lift Up DO Logic</source>
        <translation>Soporte 2 subir.Lógica DO de subida</translation>
    </message>
    <message>
        <source>Holder 2 Lift Up.Lift Up Done DI Port</source>
        <translation>Soporte 2 subir.Puerto DI de subida completada</translation>
    </message>
    <message>
        <source>Holder 2 Lift Up.Lift Up Done DI Type</source>
        <translation>Soporte 2 subir.Tipo DI de subida completada</translation>
    </message>
    <message>
        <source>Holder 2 Lay Down.Lay Down DO Port</source>
        <translation>Soporte 2 bajar.Puerto DO de bajada</translation>
    </message>
    <message>
        <source>Holder 2 Lay Down.Lay Down DO Logic</source>
        <translation>Soporte 2 bajar.Lógica DO de bajada</translation>
    </message>
    <message>
        <source>Holder 2 Lay Down.Lay Down Done DI Port</source>
        <translation>Soporte 2 bajar.Puerto DI de bajada completada</translation>
    </message>
    <message>
        <source>Holder 2 Lay Down.Lay Down Done DI Type</source>
        <translation>Soporte 2 bajar.Tipo DI de bajada completada</translation>
    </message>
    <message>
        <source>Holder 2.Install Position</source>
        <translation>Soporte 2.Posición de montaje</translation>
    </message>
    <message>
        <source>Holder 2 Lift Up.Lift Up Delay</source>
        <translation>Soporte 2 subir.Retardo de subida</translation>
    </message>
    <message>
        <source>Holder 2 Lift Up.Lift Up DO Auto Close After Delay</source>
        <translation>Soporte 2 subir.DO de subida se desactiva tras el retardo</translation>
    </message>
    <message>
        <source>Holder 2 Lift Up.Lift Up DO Auto Close After Done</source>
        <translation>Soporte 2 subir.DO de subida se desactiva al completar</translation>
    </message>
    <message>
        <source>Holder 2 Lay Down.Lay Down Delay</source>
        <translation>Soporte 2 bajar.Retardo de bajada</translation>
    </message>
    <message>
        <source>Holder 2 Lay Down.Lay Down DO Auto Close After Delay</source>
        <translation>Soporte 2 bajar.DO de bajada se desactiva tras el retardo</translation>
    </message>
    <message>
        <source>Holder 2 Lay Down.Lay Down DO Auto Close After Done</source>
        <translation>Soporte 2 bajar.DO de bajada se desactiva al completar</translation>
    </message>
    <message>
        <source>Holder 3.Auto Down Position</source>
        <translation>Soporte 3.Posición de bajada automática</translation>
    </message>
    <message>
        <source>Holder 3.Warning Position(Greater Than Auto Down Position)</source>
        <translation>Soporte 3.Posición de alarma (mayor que la de bajada automática)</translation>
    </message>
    <message>
        <source>Holder 3.Auto Up Position(Less Than Auto Down Position)</source>
        <translation>Soporte 3.Posición de subida automática (menor que la de bajada automática)</translation>
    </message>
    <message>
        <source>Holder 3 Lift Up.Lift Up DO Port</source>
        <translation>Soporte 3 subir.Puerto DO de subida</translation>
    </message>
    <message>
        <source>Holder 3 Lift Up.Lift Up DO Logic</source>
        <translation>Soporte 3 subir.Lógica DO de subida</translation>
    </message>
    <message>
        <source>Holder 3 Lift Up.Lift Up Done DI Port</source>
        <translation>Soporte 3 subir.Puerto DI de subida completada</translation>
    </message>
    <message>
        <source>Holder 3 Lift Up.Lift Up Done DI Type</source>
        <translation>Soporte 3 subir.Tipo DI de subida completada</translation>
    </message>
    <message>
        <source>Holder 3 Lay Down.Lay Down DO Port</source>
        <translation>Soporte 3 bajar.Puerto DO de bajada</translation>
    </message>
    <message>
        <source>Holder 3 Lay Down.Lay Down DO Logic</source>
        <translation>Soporte 3 bajar.Lógica DO de bajada</translation>
    </message>
    <message>
        <source>Holder 3 Lay Down.Lay Down Done DI Port</source>
        <translation>Soporte 3 bajar.Puerto DI de bajada completada</translation>
    </message>
    <message>
        <source>Holder 3 Lay Down.Lay Down Done DI Type</source>
        <translation>Soporte 3 bajar.Tipo DI de bajada completada</translation>
    </message>
    <message>
        <source>Holder 3.Install Position</source>
        <translation>Soporte 3.Posición de montaje</translation>
    </message>
    <message>
        <source>Holder 3 Lift Up.Lift Up Delay</source>
        <translation>Soporte 3 subir.Retardo de subida</translation>
    </message>
    <message>
        <source>Holder 3 Lift Up.Lift Up DO Auto Close After Delay</source>
        <translation>Soporte 3 subir.DO de subida se desactiva tras el retardo</translation>
    </message>
    <message>
        <source>Holder 3 Lift Up.Lift Up DO Auto Close After Done</source>
        <translation>Soporte 3 subir.DO de subida se desactiva al completar</translation>
    </message>
    <message>
        <source>Holder 3 Lay Down.Lay Down Delay</source>
        <translation>Soporte 3 bajar.Retardo de bajada</translation>
    </message>
    <message>
        <source>Holder 3 Lay Down.Lay Down DO Auto Close After Delay</source>
        <translation>Soporte 3 bajar.DO de bajada se desactiva tras el retardo</translation>
    </message>
    <message>
        <source>Holder 3 Lay Down.Lay Down DO Auto Close After Done</source>
        <translation>Soporte 3 bajar.DO de bajada se desactiva al completar</translation>
    </message>
    <message>
        <source>Holder 4.Auto Down Position</source>
        <translation>Soporte 4.Posición de bajada automática</translation>
    </message>
    <message>
        <source>Holder 4.Warning Position(Greater Than Auto Down Position)</source>
        <translation>Soporte 4.Posición de alarma (mayor que la de bajada automática)</translation>
    </message>
    <message>
        <source>Holder 4.Auto Up Position(Less Than Auto Down Position)</source>
        <translation>Soporte 4.Posición de subida automática (menor que la de bajada automática)</translation>
    </message>
    <message>
        <source>Holder 4 Lift Up.Lift Up DO Port</source>
        <translation>Soporte 4 subir.Puerto DO de subida</translation>
    </message>
    <message>
        <source>Holder 4 Lift Up.Lift Up DO Logic</source>
        <translation>Soporte 4 subir.Lógica DO de subida</translation>
    </message>
    <message>
        <source>Holder 4 Lift Up.Lift Up Done DI Port</source>
        <translation>Soporte 4 subir.Puerto DI de subida completada</translation>
    </message>
    <message>
        <source>Holder 4 Lift Up.Lift Up Done DI Type</source>
        <translation>Soporte 4 subir.Tipo DI de subida completada</translation>
    </message>
    <message>
        <source>Holder 4 Lay Down.Lay Down DO Port</source>
        <translation>Soporte 4 bajar.Puerto DO de bajada</translation>
    </message>
    <message>
        <source>Holder 4 Lay Down.Lay Down DO Logic</source>
        <translation>Soporte 4 bajar.Lógica DO de bajada</translation>
    </message>
    <message>
        <source>Holder 4 Lay Down.Lay Down Done DI Port</source>
        <translation>Soporte 4 bajar.Puerto DI de bajada completada</translation>
    </message>
    <message>
        <source>Holder 4 Lay Down.Lay Down Done DI Type</source>
        <translation>Soporte 4 bajar.Tipo DI de bajada completada</translation>
    </message>
    <message>
        <source>Holder 4.Install Position</source>
        <translation>Soporte 4.Posición de montaje</translation>
    </message>
    <message>
        <source>Holder 4 Lift Up.Lift Up Delay</source>
        <translation>Soporte 4 subir.Retardo de subida</translation>
    </message>
    <message>
        <source>Holder 4 Lift Up.Lift Up DO Auto Close After Delay</source>
        <translation>Soporte 4 subir.DO de subida se desactiva tras el retardo</translation>
    </message>
    <message>
        <source>Holder 4 Lift Up.Lift Up DO Auto Close After Done</source>
        <translation>Soporte 4 subir.DO de subida se desactiva al completar</translation>
    </message>
    <message>
        <source>Holder 4 Lay Down.Lay Down Delay</source>
        <translation>Soporte 4 bajar.Retardo de bajada</translation>
    </message>
    <message>
        <source>Holder 4 Lay Down.Lay Down DO Auto Close After Delay</source>
        <translation>Soporte 4 bajar.DO de bajada se desactiva tras el retardo</translation>
    </message>
    <message>
        <source>Holder 4 Lay Down.Lay Down DO Auto Close After Done</source>
        <translation>Soporte 4 bajar.DO de bajada se desactiva al completar</translation>
    </message>
    <message>
        <source>Advanced.Holder Main Valve DO Port</source>
        <translation>Avanzado.Puerto DO de la válvula principal de soportes</translation>
    </message>
    <message>
        <source>Advanced.Holder Main Valve DO Logic</source>
        <translation>Avanzado.Lógica DO de la válvula principal de soportes</translation>
    </message>
    <message>
        <source>Advanced.Allow Holder Auto Lift Up</source>
        <translation>Avanzado.Permitir subida automática de soportes</translation>
    </message>
    <message>
        <source>Advanced.Allow Holder Lift Up DI Port</source>
        <translation>Avanzado.Puerto DI de permiso de subida de soportes</translation>
    </message>
    <message>
        <source>Advanced.Allow Holder Lift Up DI Type</source>
        <translation>Avanzado.Tipo DI de permiso de subida de soportes</translation>
    </message>
    <message>
        <source>Main Chuck Clamp.Clamp DO Port</source>
        <translation>Sujetar mandril principal.Puerto DO de sujeción</translation>
    </message>
    <message>
        <source>Main Chuck Clamp.Clamp DO Logic</source>
        <translation>Sujetar mandril principal.Lógica DO de sujeción</translation>
    </message>
    <message>
        <source>Main Chuck Clamp.Clamp Delay</source>
        <translation>Sujetar mandril principal.Retardo de sujeción</translation>
    </message>
    <message>
        <source>Main Chuck Clamp.Clamp DO Auto Close After Delay</source>
        <translation>Sujetar mandril principal.DO de sujeción se desactiva tras el retardo</translation>
    </message>
    <message>
        <source>Main Chuck Clamp.Clamp DO Auto Close After Done</source>
        <translation>Sujetar mandril principal.DO de sujeción se desactiva al completar</translation>
    </message>
    <message>
        <source>Main Chuck Clamp.Clamp Done DI Port</source>
        <translation>Sujetar mandril principal.Puerto DI de sujeción completada</translation>
    </message>
    <message>
        <source>Main Chuck Clamp.Clamp Done DI Type</source>
        <translation>Sujetar mandril principal.Tipo DI de sujeción completada</translation>
    </message>
    <message>
        <source>Main Chuck Clamp.Delay After Clamp Chuck</source>
        <translation>Sujetar mandril principal.Retardo tras sujetar el mandril</translation>
    </message>
    <message>
        <source>Main Chuck Loose.Loose DO Port</source>
        <translation>Soltar mandril principal.Puerto DO de liberación</translation>
    </message>
    <message>
        <source>Main Chuck Loose.Loose DO Logic</source>
        <translation>Soltar mandril principal.Lógica DO de liberación</translation>
    </message>
    <message>
        <source>Main Chuck Loose.Loose Delay</source>
        <translation>Soltar mandril principal.Retardo de liberación</translation>
    </message>
    <message>
        <source>Main Chuck Loose.Loose DO Auto Close After Delay</source>
        <translation>Soltar mandril principal.DO de liberación se desactiva tras el retardo</translation>
    </message>
    <message>
        <source>Main Chuck Loose.Loose DO Auto Close After Done</source>
        <translation>Soltar mandril principal.DO de liberación se desactiva al completar</translation>
    </message>
    <message>
        <source>Main Chuck Loose.Loose Done DI Port</source>
        <translation>Soltar mandril principal.Puerto DI de liberación completada</translation>
    </message>
    <message>
        <source>Main Chuck Loose.Loose Done DI Type</source>
        <translation>Soltar mandril principal.Tipo DI de liberación completada</translation>
    </message>
    <message>
        <source>Main Chuck Loose.Delay After Loose Chuck</source>
        <translation>Soltar mandril principal.Retardo tras soltar el mandril</translation>
    </message>
    <message>
        <source>Middle Chuck Clamp.Clamp DO Port</source>
        <translation>Sujetar mandril central.Puerto DO de sujeción</translation>
    </message>
    <message>
        <source>Middle Chuck Clamp.Clamp DO Logic</source>
        <translation>Sujetar mandril central.Lógica DO de sujeción</translation>
    </message>
    <message>
        <source>Middle Chuck Clamp.Clamp Delay</source>
        <translation>Sujetar mandril central.Retardo de sujeción</translation>
    </message>
    <message>
        <source>Middle Chuck Clamp.Clamp DO Auto Close After Delay</source>
        <translation>Sujetar mandril central.DO de sujeción se desactiva tras el retardo</translation>
    </message>
    <message>
        <source>Middle Chuck Clamp.Clamp DO Auto Close After Done</source>
        <translation>Sujetar mandril central.DO de sujeción se desactiva al completar</translation>
    </message>
    <message>
        <source>Middle Chuck Clamp.Clamp Done DI Port</source>
        <translation>Sujetar mandril central.Puerto DI de sujeción completada</translation>
    </message>
    <message>
        <source>Middle Chuck Clamp.Clamp Done DI Type</source>
        <translation>Sujetar mandril central.Tipo DI de sujeción completada</translation>
    </message>
    <message>
        <source>Middle Chuck Clamp.Delay After Clamp Chuck</source>
        <translation>Sujetar mandril central.Retardo tras sujetar el mandril</translation>
    </message>
    <message>
        <source>Middle Chuck Loose.Loose DO Port</source>
        <translation>Soltar mandril central.Puerto DO de liberación</translation>
    </message>
    <message>
        <source>Middle Chuck Loose.Loose DO Logic</source>
        <translation>Soltar mandril central.Lógica DO de liberación</translation>
    </message>
    <message>
        <source>Middle Chuck Loose.Loose Delay</source>
        <translation>Soltar mandril central.Retardo de liberación</translation>
    </message>
    <message>
        <source>Middle Chuck Loose.Loose DO Auto Close After Delay</source>
        <translation>Soltar mandril central.DO de liberación se desactiva tras el retardo</translation>
    </message>
    <message>
        <source>Middle Chuck Loose.Loose DO Auto Close After Done</source>
        <translation>Soltar mandril central.DO de liberación se desactiva al completar</translation>
    </message>
    <message>
        <source>Middle Chuck Loose.Loose Done DI Port</source>
        <translation>Soltar mandril central.Puerto DI de liberación completada</translation>
    </message>
    <message>
        <source>Middle Chuck Loose.Loose Done DI Type</source>
        <translation>Soltar mandril central.Tipo DI de liberación completada</translation>
    </message>
    <message>
        <source>Middle Chuck Loose.Delay After Loose Chuck</source>
        <translation>Soltar mandril central.Retardo tras soltar el mandril</translation>
    </message>
    <message>
        <source>Tail Chuck Clamp.Clamp DO Port</source>
        <translation>Sujetar mandril trasero.Puerto DO de sujeción</translation>
    </message>
    <message>
        <source>Tail Chuck Clamp.Clamp DO Logic</source>
        <translation>Sujetar mandril trasero.Lógica DO de sujeción</translation>
    </message>
    <message>
        <source>Tail Chuck Clamp.Clamp Delay</source>
        <translation>Sujetar mandril trasero.Retardo de sujeción</translation>
    </message>
    <message>
        <source>Tail Chuck Clamp.Clamp DO Auto Close After Delay</source>
        <translation>Sujetar mandril trasero.DO de sujeción se desactiva tras el retardo</translation>
    </message>
    <message>
        <source>Tail Chuck Clamp.Clamp DO Auto Close After Done</source>
        <translation>Sujetar mandril trasero.DO de sujeción se desactiva al completar</translation>
    </message>
    <message>
        <source>Tail Chuck Clamp.Clamp Done DI Port</source>
        <translation>Sujetar mandril trasero.Puerto DI de sujeción completada</translation>
    </message>
    <message>
        <source>Tail Chuck Clamp.Clamp Done DI Type</source>
        <translation>Sujetar mandril trasero.Tipo DI de sujeción completada</translation>
    </message>
    <message>
        <source>Tail Chuck Clamp.Delay After Clamp Chuck</source>
        <translation>Sujetar mandril trasero.Retardo tras sujetar el mandril</translation>
    </message>
    <message>
        <source>Tail Chuck Loose.Loose DO Port</source>
        <translation>Soltar mandril trasero.Puerto DO de liberación</translation>
    </message>
    <message>
        <source>Tail Chuck Loose.Loose DO Logic</source>
        <translation>Soltar mandril trasero.Lógica DO de liberación</translation>
    </message>
    <message>
        <source>Tail Chuck Loose.Loose Delay</source>
        <translation>Soltar mandril trasero.Retardo de liberación</translation>
    </message>
    <message>
        <source>Tail Chuck Loose.Loose DO Auto Close After Delay</source>
        <translation>Soltar mandril trasero.DO de liberación se desactiva tras el retardo</translation>
    </message>
    <message>
        <source>Tail Chuck Loose.Loose DO Auto Close After Done</source>
        <translation>Soltar mandril trasero.DO de liberación se desactiva al completar</translation>
    </message>
    <message>
        <source>Tail Chuck Loose.Loose Done DI Port</source>
        <translation>Soltar mandril trasero.Puerto DI de liberación completada</translation>
    </message>
    <message>
        <source>Tail Chuck Loose.Loose Done DI Type</source>
        <translation>Soltar mandril trasero.Tipo DI de liberación completada</translation>
    </message>
    <message>
        <source>Tail Chuck Loose.Delay After Loose Chuck</source>
        <translation>Soltar mandril trasero.Retardo tras soltar el mandril</translation>
    </message>
    <message>
        <source>General.Offload Mode</source>
        <translation>General.Modo de descarga</translation>
    </message>
    <message>
        <source>General.Tube Offloader Lift Up Y Axis Length</source>
        <translation>General.Longitud Y para subir el descargador</translation>
    </message>
    <message>
        <source>General.Before Tube Offloader Lay Down Delay</source>
        <translation>General.Retardo antes de bajar el descargador</translation>
    </message>
    <message>
        <source>Offloader 1.Control DO Port</source>
        <translation>Descargador 1.Puerto DO de control</translation>
    </message>
    <message>
        <source>Offloader 1.Control DO Logic</source>
        <translation>Descargador 1.Lógica DO de control</translation>
    </message>
    <message>
        <source>Offloader 2.Control DO Port</source>
        <translation>Descargador 2.Puerto DO de control</translation>
    </message>
    <message>
        <source>Offloader 2.Control DO Logic</source>
        <translation>Descargador 2.Lógica DO de control</translation>
    </message>
    <message>
        <source>Offloader 3.Control DO Port</source>
        <translation>Descargador 3.Puerto DO de control</translation>
    </message>
    <message>
        <source>Offloader 3.Control DO Logic</source>
        <translation>Descargador 3.Lógica DO de control</translation>
    </message>
    <message>
        <source>Auto Feed Tube.Enable Loop Feed</source>
        <translation>Avance automático de tubo.Activar avance en bucle</translation>
    </message>
    <message>
        <source>Auto Feed Tube.Enable Return Rotate Center B Before Feed Tube</source>
        <translation>Avance automático de tubo.Volver B al centro de rotación antes del avance</translation>
    </message>
    <message>
        <source>Auto Feed Tube.Return Rotate Center B Axis Deviation Angle </source>
        <translation>Avance automático de tubo.Ángulo de desviación de B al volver al centro </translation>
    </message>
    <message>
        <source>Auto Feed Tube.Enable Aux Clutch When Process Start</source>
        <translation>Avance automático de tubo.Activar pinza auxiliar al iniciar el proceso</translation>
    </message>
    <message>
        <source>Dust Extraction.Dust Extraction DO Port</source>
        <translation>Extracción de polvo.Puerto DO de extracción de polvo</translation>
    </message>
    <message>
        <source>Dust Extraction.Dust Extraction DO Logic</source>
        <translation>Extracción de polvo.Lógica DO de extracción de polvo</translation>
    </message>
    <message>
        <source>Dust Extraction.Dust Extraction DO Open or Close Delay</source>
        <translation>Extracción de polvo.Retardo de activación o desactivación de la DO de extracción</translation>
    </message>
    <message>
        <source>Advanced Dynamic Feed Tube.Enable Advanced Dynamic Feed Tube</source>
        <translation>Avance dinámico avanzado de tubo.Activar avance dinámico avanzado</translation>
    </message>
    <message>
        <source>Advanced Dynamic Feed Tube.Advanced Dynamic Feed Tube Minimum Length</source>
        <translation>Avance dinámico avanzado de tubo.Longitud mínima del avance dinámico avanzado</translation>
    </message>
    <message>
        <source>Advanced Dynamic Feed Tube.Enable each pull center</source>
        <translation>Avance dinámico avanzado de tubo.Centrar en cada tirada</translation>
    </message>
    <message>
        <source>Y1 Axis.Auxiliary Clamp Offset</source>
        <translation>Eje Y1.Desplazamiento de la pinza auxiliar</translation>
    </message>
    <message>
        <source>Y1 Axis.Y1 Feed Tube Offset</source>
        <translation>Eje Y1.Desplazamiento de avance Y1</translation>
    </message>
    <message>
        <source>Y1 Axis.Y1 Cut Start Position</source>
        <translation>Eje Y1.Posición de inicio de corte Y1</translation>
    </message>
    <message>
        <source>Y1 Axis.Y1 Cut End Position</source>
        <translation>Eje Y1.Posición de fin de corte Y1</translation>
    </message>
    <message>
        <source>Y1 Axis.Y1 Feed Tube Max Speed</source>
        <translation>Eje Y1.Velocidad máxima de avance Y1</translation>
    </message>
    <message>
        <source>Y1 Axis.Y1 Feed Tube Max Acc</source>
        <translation>Eje Y1.Aceleración máxima de avance Y1</translation>
    </message>
    <message>
        <source>Y2 Axis.Y2 Normal Mode Dock Position</source>
        <translation>Eje Y2.Posición de reposo Y2 en modo normal</translation>
    </message>
    <message>
        <source>Y2 Axis.Y2 Tail Mode Dock Position</source>
        <translation>Eje Y2.Posición de reposo Y2 en modo cola</translation>
    </message>
    <message>
        <source>Y2 Axis.Y1/Y2 Origin Distance</source>
        <translation>Eje Y2.Distancia entre orígenes Y1/Y2</translation>
    </message>
    <message>
        <source>Y3 Axis.Y3 Cut Start Position</source>
        <translation>Eje Y3.Posición de inicio de corte Y3</translation>
    </message>
    <message>
        <source>Y3 Axis.Y3 Cut End Position</source>
        <translation>Eje Y3.Posición de fin de corte Y3</translation>
    </message>
    <message>
        <source>Y3 Axis.Y1/Y3 Origin Distance</source>
        <translation>Eje Y3.Distancia entre orígenes Y1/Y3</translation>
    </message>
    <message>
        <source>Y3 Axis.Enable Y3 Dock In Normal Mode</source>
        <translation>Eje Y3.Reposo de Y3 en modo normal</translation>
    </message>
    <message>
        <source>Y3 Axis.Y3 Dock Postion In Normal Mode</source>
        <translation>Eje Y3.Posición de reposo Y3 en modo normal</translation>
    </message>
    <message>
        <source>X Axis.Enable X Axis Avoid</source>
        <translation>Eje X.Activar evasión del eje X</translation>
    </message>
    <message>
        <source>X Axis.X Avoid Position</source>
        <translation>Eje X.Posición de evasión X</translation>
    </message>
    <message>
        <source>X Axis.X Cut Position</source>
        <translation>Eje X.Posición de corte X</translation>
    </message>
    <message>
        <source>Auxiliary Clutch Clamp.Clamp DO Port</source>
        <translation>Sujetar pinza auxiliar.Puerto DO de sujeción</translation>
    </message>
    <message>
        <source>Auxiliary Clutch Clamp.Clamp DO Logic</source>
        <translation>Sujetar pinza auxiliar.Lógica DO de sujeción</translation>
    </message>
    <message>
        <source>Auxiliary Clutch Clamp.Clamp Delay</source>
        <translation>Sujetar pinza auxiliar.Retardo de sujeción</translation>
    </message>
    <message>
        <source>Auxiliary Clutch Clamp.Clamp DO Auto Close After Delay</source>
        <translation>Sujetar pinza auxiliar.DO de sujeción se desactiva tras el retardo</translation>
    </message>
    <message>
        <source>Auxiliary Clutch Clamp.Clamp DO Auto Close After Done</source>
        <translation>Sujetar pinza auxiliar.DO de sujeción se desactiva al completar</translation>
    </message>
    <message>
        <source>Auxiliary Clutch Clamp.Clamp Done DI Port</source>
        <translation>Sujetar pinza auxiliar.Puerto DI de sujeción completada</translation>
    </message>
    <message>
        <source>Auxiliary Clutch Clamp.Clamp Done DI Type</source>
        <translation>Sujetar pinza auxiliar.Tipo DI de sujeción completada</translation>
    </message>
    <message>
        <source>Auxiliary Clutch Loose.Loose DO Port</source>
        <translation>Soltar pinza auxiliar.Puerto DO de liberación</translation>
    </message>
    <message>
        <source>Auxiliary Clutch Loose.Loose DO Logic</source>
        <translation>Soltar pinza auxiliar.Lógica DO de liberación</translation>
    </message>
    <message>
        <source>Auxiliary Clutch Loose.Loose Delay</source>
        <translation>Soltar pinza auxiliar.Retardo de liberación</translation>
    </message>
    <message>
        <source>Auxiliary Clutch Loose.Loose DO Auto Close After Delay</source>
        <translation>Soltar pinza auxiliar.DO de liberación se desactiva tras el retardo</translation>
    </message>
    <message>
        <source>Auxiliary Clutch Loose.Loose DO Auto Close After Done</source>
        <translation>Soltar pinza auxiliar.DO de liberación se desactiva al completar</translation>
    </message>
    <message>
        <source>Auxiliary Clutch Loose.Loose Done DI Port</source>
        <translation>Soltar pinza auxiliar.Puerto DI de liberación completada</translation>
    </message>
    <message>
        <source>Auxiliary Clutch Loose.Loose Done DI Type</source>
        <translation>Soltar pinza auxiliar.Tipo DI de liberación completada</translation>
    </message>
    <message>
        <source>General.Enable Tube Flip Side Action</source>
        <translation>General.Activar volteo del tubo</translation>
    </message>
    <message>
        <source>General.Enable Tube Flip Clutch Assist Feed Tube</source>
        <translation>General.Pinza de volteo ayuda al avance</translation>
    </message>
    <message>
        <source>General.Enable Circle Tube Flip Side Action</source>
        <translation>General.Activar volteo de tubo redondo</translation>
    </message>
    <message>
        <source>General.Tube Flip Clutch Distance Cut Head</source>
        <translation>General.Distancia de la pinza de volteo al cabezal</translation>
    </message>
    <message>
        <source>Tube Flip Clutch Clamp.Clamp DO Port</source>
        <translation>Sujetar pinza de volteo.Puerto DO de sujeción</translation>
    </message>
    <message>
        <source>Tube Flip Clutch Clamp.Clamp DO Logic</source>
        <translation>Sujetar pinza de volteo.Lógica DO de sujeción</translation>
    </message>
    <message>
        <source>Tube Flip Clutch Clamp.Clamp Delay</source>
        <translation>Sujetar pinza de volteo.Retardo de sujeción</translation>
    </message>
    <message>
        <source>Tube Flip Clutch Clamp.Clamp DO Auto Close After Delay</source>
        <translation>Sujetar pinza de volteo.DO de sujeción se desactiva tras el retardo</translation>
    </message>
    <message>
        <source>Tube Flip Clutch Clamp.Clamp DO Auto Close After Done</source>
        <translation>Sujetar pinza de volteo.DO de sujeción se desactiva al completar</translation>
    </message>
    <message>
        <source>Tube Flip Clutch Clamp.Clamp Done DI Port</source>
        <translation>Sujetar pinza de volteo.Puerto DI de sujeción completada</translation>
    </message>
    <message>
        <source>Tube Flip Clutch Clamp.Clamp Done DI Type</source>
        <translation>Sujetar pinza de volteo.Tipo DI de sujeción completada</translation>
    </message>
    <message>
        <source>Tube Flip Clutch Loose.Loose DO Port</source>
        <translation>Soltar pinza de volteo.Puerto DO de liberación</translation>
    </message>
    <message>
        <source>Tube Flip Clutch Loose.Loose DO Logic</source>
        <translation>Soltar pinza de volteo.Lógica DO de liberación</translation>
    </message>
    <message>
        <source>Tube Flip Clutch Loose.Loose Delay</source>
        <translation>Soltar pinza de volteo.Retardo de liberación</translation>
    </message>
    <message>
        <source>Tube Flip Clutch Loose.Loose DO Auto Close After Delay</source>
        <translation>Soltar pinza de volteo.DO de liberación se desactiva tras el retardo</translation>
    </message>
    <message>
        <source>Tube Flip Clutch Loose.Loose DO Auto Close After Done</source>
        <translation>Soltar pinza de volteo.DO de liberación se desactiva al completar</translation>
    </message>
    <message>
        <source>Tube Flip Clutch Loose.Loose Done DI Port</source>
        <translation>Soltar pinza de volteo.Puerto DI de liberación completada</translation>
    </message>
    <message>
        <source>Tube Flip Clutch Loose.Loose Done DI Type</source>
        <translation>Soltar pinza de volteo.Tipo DI de liberación completada</translation>
    </message>
    <message>
        <source>Normal Mode.After Switch Normal Mode Done Open DO Port</source>
        <translation>Modo normal.Puerto DO que se activa tras pasar a modo normal</translation>
    </message>
    <message>
        <source>Normal Mode.After Switch Normal Mode Done Open DO Logic</source>
        <translation>Modo normal.Lógica DO que se activa tras pasar a modo normal</translation>
    </message>
    <message>
        <source>Normal Mode.After Switch Normal Mode Done Open DO Delay</source>
        <translation>Modo normal.Retardo de activación DO tras pasar a modo normal</translation>
    </message>
    <message>
        <source>Normal Mode.After Switch Normal Mode Done DO Auto Close After Delay</source>
        <translation>Modo normal.DO de modo normal se desactiva tras el retardo</translation>
    </message>
    <message>
        <source>Tail Mode.After Switch Tail Mode Done Open DO Port</source>
        <translation>Modo cola.Puerto DO que se activa tras pasar a modo cola</translation>
    </message>
    <message>
        <source>Tail Mode.After Switch Tail Mode Done Open DO Logic</source>
        <translation>Modo cola.Lógica DO que se activa tras pasar a modo cola</translation>
    </message>
    <message>
        <source>Tail Mode.After Switch Tail Mode Done Open DO Delay</source>
        <translation>Modo cola.Retardo de activación DO tras pasar a modo cola</translation>
    </message>
    <message>
        <source>Tail Mode.After Switch Tail Mode Done DO Auto Close After Delay</source>
        <translation>Modo cola.DO de modo cola se desactiva tras el retardo</translation>
    </message>
    <message>
        <source>General.Auto Close Press Tube Gas Cylinder When Main Chuck Is Clamp</source>
        <translation>General.Cerrar prensatubos al sujetar el mandril principal</translation>
    </message>
    <message>
        <source>General.Auto Close Press Tube Gas Cylinder Feed Tube Axis Is Not In Safe Position</source>
        <translation>General.Cerrar prensatubos si el eje de avance no está en posición segura</translation>
    </message>
    <message>
        <source>Press Tube Gas Cylinder 1.Press DO Port</source>
        <translation>Cilindro prensatubos 1.Puerto DO de prensado</translation>
    </message>
    <message>
        <source>Press Tube Gas Cylinder 1.Press DO Logic</source>
        <translation>Cilindro prensatubos 1.Lógica DO de prensado</translation>
    </message>
    <message>
        <source>Press Tube Gas Cylinder 1.Feed Tube Axis Safe Position</source>
        <translation>Cilindro prensatubos 1.Posición segura del eje de avance</translation>
    </message>
    <message>
        <source>Press Tube Gas Cylinder 2.Press DO Port</source>
        <translation>Cilindro prensatubos 2.Puerto DO de prensado</translation>
    </message>
    <message>
        <source>Press Tube Gas Cylinder 2.Press DO Logic</source>
        <translation>Cilindro prensatubos 2.Lógica DO de prensado</translation>
    </message>
    <message>
        <source>Press Tube Gas Cylinder 2.Feed Tube Axis Safe Position</source>
        <translation>Cilindro prensatubos 2.Posición segura del eje de avance</translation>
    </message>
    <message>
        <source>Press Tube Gas Cylinder 3.Press DO Port</source>
        <translation>Cilindro prensatubos 3.Puerto DO de prensado</translation>
    </message>
    <message>
        <source>Press Tube Gas Cylinder 3.Press DO Logic</source>
        <translation>Cilindro prensatubos 3.Lógica DO de prensado</translation>
    </message>
    <message>
        <source>Press Tube Gas Cylinder 3.Feed Tube Axis Safe Position</source>
        <translation>Cilindro prensatubos 3.Posición segura del eje de avance</translation>
    </message>
    <message>
        <source>Clear Dust.Open DO Port</source>
        <translation>Limpieza de polvo.Puerto DO de activación</translation>
    </message>
    <message>
        <source>Clear Dust.Open DO Logic</source>
        <translation>Limpieza de polvo.Lógica DO de activación</translation>
    </message>
    <message>
        <source>Load Tube Output 1.Load Output 1 DO Port</source>
        <translation>Salida de carga de tubo 1.Puerto DO de salida de carga 1</translation>
    </message>
    <message>
        <source>Load Tube Output 1.Load Output 1 DO Logic</source>
        <translation>Salida de carga de tubo 1.Lógica DO de salida de carga 1</translation>
    </message>
    <message>
        <source>Load Tube Output 1.Load Output 1 DO Delay</source>
        <translation>Salida de carga de tubo 1.Retardo DO de salida de carga 1</translation>
    </message>
    <message>
        <source>Load Tube Output 1.Load Output 1 DO Auto Close After Delay</source>
        <translation>Salida de carga de tubo 1.DO de salida de carga 1 se desactiva tras el retardo</translation>
    </message>
    <message>
        <source>Load Tube Output 2.Load Output 2 DO Port</source>
        <translation>Salida de carga de tubo 2.Puerto DO de salida de carga 2</translation>
    </message>
    <message>
        <source>Load Tube Output 2.Load Output 2 DO Logic</source>
        <translation>Salida de carga de tubo 2.Lógica DO de salida de carga 2</translation>
    </message>
    <message>
        <source>Load Tube Output 2.Load Output 2 DO Delay</source>
        <translation>Salida de carga de tubo 2.Retardo DO de salida de carga 2</translation>
    </message>
    <message>
        <source>Load Tube Output 2.Load Output 2 DO Auto Close After Delay</source>
        <translation>Salida de carga de tubo 2.DO de salida de carga 2 se desactiva tras el retardo</translation>
    </message>
    <message>
        <source>Load Tube Sensor 1.Sensor 1 DI Port</source>
        <translation>Sensor de carga de tubo 1.Puerto DI del sensor 1</translation>
    </message>
    <message>
        <source>Load Tube Sensor 1.Sensor 1 DI Type</source>
        <translation>Sensor de carga de tubo 1.Tipo DI del sensor 1</translation>
    </message>
    <message>
        <source>Load Tube Sensor 2.Sensor 2 DI Port</source>
        <translation>Sensor de carga de tubo 2.Puerto DI del sensor 2</translation>
    </message>
    <message>
        <source>Load Tube Sensor 2.Sensor 2 DI Type</source>
        <translation>Sensor de carga de tubo 2.Tipo DI del sensor 2</translation>
    </message>
    <message>
        <source>Load Tube Sensor 3.Sensor 3 DI Port</source>
        <translation>Sensor de carga de tubo 3.Puerto DI del sensor 3</translation>
    </message>
    <message>
        <source>Load Tube Sensor 3.Sensor 3 DI Type</source>
        <translation>Sensor de carga de tubo 3.Tipo DI del sensor 3</translation>
    </message>
    <message>
        <source>Block Tube Sensor.Block Tube Sensor DI Port</source>
        <translation>Sensor de tope de tubo.Puerto DI del sensor de tope</translation>
    </message>
    <message>
        <source>Block Tube Sensor.Block Tube Sensor DI Type</source>
        <translation>Sensor de tope de tubo.Tipo DI del sensor de tope</translation>
    </message>
    <message>
        <source>Cut Head Check.Cut Head Check DI Port</source>
        <translation>Control del cabezal de corte.Puerto DI de control del cabezal</translation>
    </message>
    <message>
        <source>Cut Head Check.Cut Head Check DI Type</source>
        <translation>Control del cabezal de corte.Tipo DI de control del cabezal</translation>
    </message>
    <message>
        <source>General.Enable Auto Load Tube And Feed Tube</source>
        <translation>General.Activar carga y avance automáticos</translation>
    </message>
    <message>
        <source>Auto Load Tube.After Auto Load Tube Done DO Port</source>
        <translation>Carga automática de tubo.Puerto DO tras la carga automática</translation>
    </message>
    <message>
        <source>Auto Load Tube.After Auto Load Tube Done DO Logic</source>
        <translation>Carga automática de tubo.Lógica DO tras la carga automática</translation>
    </message>
    <message>
        <source>Feed Tube.Is Feed Tube Axis Return Dock Position Before Feed</source>
        <translation>Avance de tubo.Volver el eje de avance al reposo antes de avanzar</translation>
    </message>
    <message>
        <source>Feed Tube.Feed Tube Axis Dock Position Before Feed</source>
        <translation>Avance de tubo.Posición de reposo del eje de avance antes de avanzar</translation>
    </message>
    <message>
        <source>Feed Tube.Feed Tube Speed</source>
        <translation>Avance de tubo.Velocidad de avance</translation>
    </message>
    <message>
        <source>Feed Tube.Return Dock Position Speed</source>
        <translation>Avance de tubo.Velocidad de vuelta al reposo</translation>
    </message>
    <message>
        <source>Feed Tube.Aftern Feed Tube Done Move Back Distance</source>
        <translation>Avance de tubo.Retroceso tras el avance</translation>
    </message>
    <message>
        <source>Feed Tube.Feed Tube Stop Sensor DI Port</source>
        <translation>Avance de tubo.Puerto DI del sensor de parada de avance</translation>
    </message>
    <message>
        <source>Feed Tube.Feed Tube Stop Sensor DI Type</source>
        <translation>Avance de tubo.Tipo DI del sensor de parada de avance</translation>
    </message>
    <message>
        <source>Block Tube.Standard Block Tube Position</source>
        <translation>Tope de tubo.Posición de tope patrón</translation>
    </message>
    <message>
        <source>Block Tube.Distance Between Standard Block Tube And Standard Y</source>
        <translation>Tope de tubo.Distancia entre el tope patrón y la Y patrón</translation>
    </message>
    <message>
        <source>Block Tube.Block Tube Move Speed</source>
        <translation>Tope de tubo.Velocidad del tope</translation>
    </message>
    <message>
        <source>Block Tube.Aftern Block Tube Done Move Back Distance</source>
        <translation>Tope de tubo.Retroceso tras el tope</translation>
    </message>
    <message>
        <source>No Tube Check.Load Tube Sensor 1 Value Type</source>
        <translation>Detección de falta de tubo.Tipo de valor del sensor de carga 1</translation>
    </message>
    <message>
        <source>No Tube Check.Load Tube Sensor 2 Value Type</source>
        <translation>Detección de falta de tubo.Tipo de valor del sensor de carga 2</translation>
    </message>
    <message>
        <source>No Tube Check.Load Tube Sensor 3 Value Type</source>
        <translation>Detección de falta de tubo.Tipo de valor del sensor de carga 3</translation>
    </message>
    <message>
        <source>Process Done Check.Load Tube Sensor 1 Value Type</source>
        <translation>Control de fin de proceso.Tipo de valor del sensor de carga 1</translation>
    </message>
    <message>
        <source>Process Done Check.Load Tube Sensor 2 Value Type</source>
        <translation>Control de fin de proceso.Tipo de valor del sensor de carga 2</translation>
    </message>
    <message>
        <source>Process Done Check.Load Tube Sensor 3 Value Type</source>
        <translation>Control de fin de proceso.Tipo de valor del sensor de carga 3</translation>
    </message>
    <message>
        <source>Slag Remove Axis.Slag Remove Axis Dual Servo Sync Position</source>
        <translation>Eje de eliminación de escoria.Posición de sincronía de servos del eje de escoria</translation>
    </message>
    <message>
        <source>Slag Remove Axis.Slag Remove Axis Dock Position</source>
        <translation>Eje de eliminación de escoria.Posición de reposo del eje de escoria</translation>
    </message>
    <message>
        <source>Slag Remove Axis.Slag Remove Axis Return Dock Speed</source>
        <translation>Eje de eliminación de escoria.Velocidad de vuelta al reposo del eje de escoria</translation>
    </message>
    <message>
        <source>Basic Load Tube.Before Y Axis Move Delay</source>
        <translation>Carga básica de tubo.Retardo antes de mover Y</translation>
    </message>
    <message>
        <source>Basic Load Tube.Load Tube Y Axis Basic Position</source>
        <translation>Carga básica de tubo.Posición básica Y de carga</translation>
    </message>
    <message>
        <source>Basic Load Tube.After Y Axis Move Delay</source>
        <translation>Carga básica de tubo.Retardo tras mover Y</translation>
    </message>
    <message>
        <source>Basic Load Tube.After Load Tube Done DO Port</source>
        <translation>Carga básica de tubo.Puerto DO tras la carga</translation>
    </message>
    <message>
        <source>Basic Load Tube.After Load Tube Done Output Delay</source>
        <translation>Carga básica de tubo.Retardo de salida tras la carga</translation>
    </message>
    <message>
        <source>Basic Load Tube.After Load Tube Done DO Auto Close After Delay</source>
        <translation>Carga básica de tubo.DO de carga se desactiva tras el retardo</translation>
    </message>
    <message>
        <source>Advanced Load Tube.Load Tube Check Sensor DI Port</source>
        <translation>Carga avanzada de tubo.Puerto DI del sensor de control de carga</translation>
    </message>
    <message>
        <source>Advanced Load Tube.Load Tube Check Sensor DI Type</source>
        <translation>Carga avanzada de tubo.Tipo DI del sensor de control de carga</translation>
    </message>
    <message>
        <source>Advanced Load Tube.Load Tube Y Axis Final Position</source>
        <translation>Carga avanzada de tubo.Posición final Y de carga</translation>
    </message>
    <message>
        <source>Seek Weld Seam.Enable Seek Weld Seam</source>
        <translation>Búsqueda del cordón de soldadura.Activar búsqueda del cordón</translation>
    </message>
    <message>
        <source>Seek Weld Seam.Axis ID</source>
        <translation>Búsqueda del cordón de soldadura.Eje</translation>
    </message>
    <message>
        <source>Seek Weld Seam.Axis Speed</source>
        <translation>Búsqueda del cordón de soldadura.Velocidad del eje</translation>
    </message>
    <message>
        <source>Seek Weld Seam.Axis Acc</source>
        <translation>Búsqueda del cordón de soldadura.Aceleración del eje</translation>
    </message>
    <message>
        <source>Seek Weld Seam.Return Length</source>
        <translation>Búsqueda del cordón de soldadura.Longitud de retroceso</translation>
    </message>
    <message>
        <source>Seek Weld Seam.Enable Second Check</source>
        <translation>Búsqueda del cordón de soldadura.Activar segunda comprobación</translation>
    </message>
    <message>
        <source>Seek Weld Seam.Second Check Speed</source>
        <translation>Búsqueda del cordón de soldadura.Velocidad de segunda comprobación</translation>
    </message>
    <message>
        <source>Seek Weld Seam.Check Timeout</source>
        <translation>Búsqueda del cordón de soldadura.Tiempo límite de comprobación</translation>
    </message>
    <message>
        <source>Seek Weld Seam.Time Process Mode</source>
        <translation>Búsqueda del cordón de soldadura.Acción al agotar el tiempo</translation>
    </message>
    <message>
        <source>DI.Weld Seam Check DI Port</source>
        <translation>DI.Puerto DI de detección del cordón</translation>
    </message>
    <message>
        <source>DI.Weld Seam Check DI Type</source>
        <translation>DI.Tipo DI de detección del cordón</translation>
    </message>
    <message>
        <source>After Seek Done DO.After Seek Done DO Port</source>
        <translation>DO tras la búsqueda.Puerto DO tras la búsqueda</translation>
    </message>
    <message>
        <source>After Seek Done DO.After Seek Done Output Delay</source>
        <translation>DO tras la búsqueda.Retardo de salida tras la búsqueda</translation>
    </message>
    <message>
        <source>After Seek Done DO.After Seek Done DO Auto Close After Delay</source>
        <translation>DO tras la búsqueda.DO de búsqueda se desactiva tras el retardo</translation>
    </message>
    <message>
        <source>Seek Error DO.Seek Error DO Port</source>
        <translation>DO de error de búsqueda.Puerto DO de error de búsqueda</translation>
    </message>
    <message>
        <source>Seek Error DO.Seek Error Output Delay</source>
        <translation>DO de error de búsqueda.Retardo de salida de error de búsqueda</translation>
    </message>
    <message>
        <source>Seek Error DO.Seek Error DO Auto Close After Delay</source>
        <translation>DO de error de búsqueda.DO de error de búsqueda se desactiva tras el retardo</translation>
    </message>
    <message>
        <source>DI Action</source>
        <translation>Acción DI</translation>
    </message>
    <message>
        <source>DI Port</source>
        <translation>Puerto DI</translation>
    </message>
    <message>
        <source>DI Logic</source>
        <translation>Lógica DI</translation>
    </message>
    <message>
        <source>Warning Info</source>
        <translation>Información de alarma</translation>
    </message>
    <message>
        <source>DI Type</source>
        <translation>Tipo DI</translation>
    </message>
    <message>
        <source>Advanced.Enable Only Warn During Process</source>
        <translation>Avanzado.Alarmar solo durante el proceso</translation>
    </message>
    <message>
        <source>Custom DI Info</source>
        <translation>Información DI personalizada</translation>
    </message>
    <message>
        <source>Indicator Type</source>
        <translation>Tipo de indicador</translation>
    </message>
    <message>
        <source>DO Port</source>
        <translation>Puerto DO</translation>
    </message>
    <message>
        <source>DO Logic</source>
        <translation>Lógica DO</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>Siempre encendido</translation>
    </message>
    <message>
        <source>Enable Twinkle</source>
        <translation>Activar parpadeo</translation>
    </message>
    <message>
        <source>On Time (ms)</source>
        <translation>Tiempo encendido (ms)</translation>
    </message>
    <message>
        <source>Off Time (ms)</source>
        <translation>Tiempo apagado (ms)</translation>
    </message>
    <message>
        <source>Custom Do Desc</source>
        <translation>Descripción DO personalizada</translation>
    </message>
    <message>
        <source>Self Lock</source>
        <translation>Autoenclavamiento</translation>
    </message>
    <message>
        <source>General.Process Mode</source>
        <translation>General.Modo de proceso</translation>
    </message>
    <message>
        <source>General.Cut Speed</source>
        <translation>General.Velocidad de corte</translation>
    </message>
    <message>
        <source>Hvt.Lift Height</source>
        <translation>Seguidor de altura.Altura de elevación</translation>
    </message>
    <message>
        <source>Hvt.Vibration Restrain Mode</source>
        <translation>Seguidor de altura.Modo de supresión de vibraciones</translation>
    </message>
    <message>
        <source>Hvt.Vibration Restrain Factor</source>
        <translation>Seguidor de altura.Factor de supresión de vibraciones</translation>
    </message>
    <message>
        <source>Hvt.HVT Height</source>
        <translation>Seguidor de altura.Altura de seguimiento</translation>
    </message>
    <message>
        <source>Laser.Focus Position</source>
        <translation>Láser.Posición del foco</translation>
    </message>
    <message>
        <source>Laser.Peak Current</source>
        <translation>Láser.Corriente de pico</translation>
    </message>
    <message>
        <source>Laser.PWM</source>
        <translation>Láser.Ciclo de trabajo PWM</translation>
    </message>
    <message>
        <source>Laser.Frequency</source>
        <translation>Láser.Frecuencia</translation>
    </message>
    <message>
        <source>Gas.Gas Type</source>
        <translation>Gas.Tipo de gas</translation>
    </message>
    <message>
        <source>Gas.Gas Pressure</source>
        <translation>Gas.Presión de gas</translation>
    </message>
    <message>
        <source>Delay.After Laser On Delay</source>
        <translation>Retardo.Retardo tras encender el láser</translation>
    </message>
    <message>
        <source>Delay.Before Laser Off Delay</source>
        <translation>Retardo.Retardo antes de apagar el láser</translation>
    </message>
    <message>
        <source>Delay.After Laser Off Delay</source>
        <translation>Retardo.Retardo tras apagar el láser</translation>
    </message>
    <message>
        <source>Contour Start.Start Length</source>
        <translation>Inicio del contorno.Longitud inicial</translation>
    </message>
    <message>
        <source>Contour Start.PWM Percent</source>
        <translation>Inicio del contorno.Porcentaje de PWM</translation>
    </message>
    <message>
        <source>Contour End.End Length</source>
        <translation>Fin del contorno.Longitud final</translation>
    </message>
    <message>
        <source>Contour End.PWM Percent</source>
        <translation>Fin del contorno.Porcentaje de PWM</translation>
    </message>
    <message>
        <source>Advanced.Disable Follow</source>
        <translation>Avanzado.Desactivar seguimiento</translation>
    </message>
    <message>
        <source>General.Curve Max Rotate Speed</source>
        <translation>General.Velocidad máxima de giro en curva</translation>
    </message>
    <message>
        <source>Laser.Enable Curve Craft</source>
        <translation>Láser.Activar proceso en curvas</translation>
    </message>
    <message>
        <source>Laser.Curve HVT Height</source>
        <translation>Láser.Altura de seguimiento en curva</translation>
    </message>
    <message>
        <source>Laser.Curve PWM</source>
        <translation>Láser.PWM en curva</translation>
    </message>
    <message>
        <source>Laser.Curve Frequency</source>
        <translation>Láser.Frecuencia en curva</translation>
    </message>
    <message>
        <source>General.Enable 1 Stage Pierce</source>
        <translation>General.Activar perforación de 1 etapa</translation>
    </message>
    <message>
        <source>General.Step Time</source>
        <translation>General.Tiempo de etapa</translation>
    </message>
    <message>
        <source>Laser.HVT Height</source>
        <translation>Láser.Altura de seguimiento</translation>
    </message>
    <message>
        <source>Delay.Dwell Time</source>
        <translation>Retardo.Tiempo de permanencia</translation>
    </message>
    <message>
        <source>Delay.Stop Light Blow Gas</source>
        <translation>Retardo.Soplar gas con el láser apagado</translation>
    </message>
    <message>
        <source>General.Enable 2 Stage Pierce</source>
        <translation>General.Activar perforación de 2 etapas</translation>
    </message>
    <message>
        <source>General.Enable 3 Stage Pierce</source>
        <translation>General.Activar perforación de 3 etapas</translation>
    </message>
    <message>
        <source>Enable Dynamic PWM Adjust</source>
        <translation>Activar ajuste dinámico de PWM</translation>
    </message>
    <message>
        <source>Smooth Method</source>
        <translation>Método de suavizado</translation>
    </message>
    <message>
        <source>Laser Curve.Points</source>
        <translation>Curva del láser.Puntos</translation>
    </message>
    <message>
        <source>Enable Dynamic Frequency Adjust</source>
        <translation>Activar ajuste dinámico de frecuencia</translation>
    </message>
    <message>
        <source>Freq Curve.Points</source>
        <translation>Curva de frecuencia.Puntos</translation>
    </message>
    <message>
        <source>Fast Mode</source>
        <translation>Modo rápido</translation>
    </message>
    <message>
        <source>Step Move</source>
        <translation>Movimiento por pasos</translation>
    </message>
    <message>
        <source>Step Length</source>
        <translation>Longitud de paso</translation>
    </message>
    <message>
        <source>Jog Speed</source>
        <translation>Velocidad de avance manual</translation>
    </message>
    <message>
        <source>Rotate Step Angle</source>
        <translation>Ángulo de paso de giro</translation>
    </message>
    <message>
        <source>Rotate Speed</source>
        <translation>Velocidad de giro</translation>
    </message>
    <message>
        <source>HVT Jog Speed</source>
        <translation>Velocidad manual del seguidor</translation>
    </message>
    <message>
        <source>HVT Follow Speed</source>
        <translation>Velocidad de seguimiento del seguidor</translation>
    </message>
    <message>
        <source>Manual Follow Height</source>
        <translation>Altura de seguimiento manual</translation>
    </message>
    <message>
        <source>Manual Laser PWM</source>
        <translation>PWM manual del láser</translation>
    </message>
    <message>
        <source>Manual Laser Freq</source>
        <translation>Frecuencia manual del láser</translation>
    </message>
    <message>
        <source>Manual Laser Current</source>
        <translation>Corriente manual del láser</translation>
    </message>
    <message>
        <source>Manual Gas Pressure</source>
        <translation>Presión de gas manual</translation>
    </message>
    <message>
        <source>Manual Gas Type</source>
        <translation>Tipo de gas manual</translation>
    </message>
    <message>
        <source>Only Process Select Graphics</source>
        <translation>Procesar solo lo seleccionado</translation>
    </message>
    <message>
        <source>Auto Laser Gate On/Off In Process</source>
        <translation>Obturador láser automático durante el proceso</translation>
    </message>
    <message>
        <source>Finished Return Point</source>
        <translation>Punto de retorno al terminar</translation>
    </message>
    <message>
        <source>Forward/Back Length</source>
        <translation>Longitud de avance/retroceso</translation>
    </message>
    <message>
        <source>Forward/Back Speed</source>
        <translation>Velocidad de avance/retroceso</translation>
    </message>
    <message>
        <source>General.Jump Speed</source>
        <translation>General.Velocidad de desplazamiento rápido</translation>
    </message>
    <message>
        <source>General.Jump Acc</source>
        <translation>General.Aceleración de desplazamiento rápido</translation>
    </message>
    <message>
        <source>General.Return Jump Speed</source>
        <translation>General.Velocidad de retorno rápido</translation>
    </message>
    <message>
        <source>General.Return Jump Acc</source>
        <translation>General.Aceleración de retorno rápido</translation>
    </message>
    <message>
        <source>General.Axis B Return Jump Speed</source>
        <translation>General.Velocidad de retorno rápido del eje B</translation>
    </message>
    <message>
        <source>General.Axis B Return Jump Acc</source>
        <translation>General.Aceleración de retorno rápido del eje B</translation>
    </message>
    <message>
        <source>General.Cut Acc</source>
        <translation>General.Aceleración de corte</translation>
    </message>
    <message>
        <source>Axis X.Max Speed</source>
        <translation>Eje X.Velocidad máxima</translation>
    </message>
    <message>
        <source>Axis X.Max Acc</source>
        <translation>Eje X.Aceleración máxima</translation>
    </message>
    <message>
        <source>Axis Y.Max Speed</source>
        <translation>Eje Y.Velocidad máxima</translation>
    </message>
    <message>
        <source>Axis Y.Max Acc</source>
        <translation>Eje Y.Aceleración máxima</translation>
    </message>
    <message>
        <source>Axis Z.Max Speed</source>
        <translation>Eje Z.Velocidad máxima</translation>
    </message>
    <message>
        <source>Axis Z.Max Acc</source>
        <translation>Eje Z.Aceleración máxima</translation>
    </message>
    <message>
        <source>Axis B.Mark Max Speed</source>
        <translation>Eje B.Velocidad máxima de marcado</translation>
    </message>
    <message>
        <source>Axis B.Mark Max Acc</source>
        <translation>Eje B.Aceleración máxima de marcado</translation>
    </message>
    <message>
        <source>Axis B.Jump Max Speed</source>
        <translation>Eje B.Velocidad máxima de desplazamiento rápido</translation>
    </message>
    <message>
        <source>Axis B.Jump Max Acc</source>
        <translation>Eje B.Aceleración máxima de desplazamiento rápido</translation>
    </message>
    <message>
        <source>Advanced.Enable Curve Smooth</source>
        <translation>Avanzado.Activar suavizado de curvas</translation>
    </message>
    <message>
        <source>Advanced.Curve Smooth Precision</source>
        <translation>Avanzado.Precisión del suavizado de curvas</translation>
    </message>
    <message>
        <source>General.Gas Delay</source>
        <translation>General.Retardo de gas</translation>
    </message>
    <message>
        <source>General.Initial Gas Delay</source>
        <translation>General.Retardo inicial de gas</translation>
    </message>
    <message>
        <source>General.Switch Gas Delay</source>
        <translation>General.Retardo de cambio de gas</translation>
    </message>
    <message>
        <source>General.Cool Point Delay</source>
        <translation>General.Retardo del punto de enfriamiento</translation>
    </message>
    <message>
        <source>General.No Gas Off In Process</source>
        <translation>General.No cortar el gas durante el proceso</translation>
    </message>
    <message>
        <source>General.Enable Frog Style Lift</source>
        <translation>General.Activar elevación en salto de rana</translation>
    </message>
    <message>
        <source>General.No Lift In Process</source>
        <translation>General.Sin elevación durante el proceso</translation>
    </message>
    <message>
        <source>General.Thin Plates Vibration Restrain Default Factor</source>
        <translation>General.Factor de supresión de vibraciones por defecto para chapa fina</translation>
    </message>
    <message>
        <source>General.Safe Position</source>
        <translation>General.Posición segura</translation>
    </message>
    <message>
        <source>General.Edge Cut Guide Line Length</source>
        <translation>General.Longitud de la línea de entrada en borde</translation>
    </message>
    <message>
        <source>General.Enable Signal Correction</source>
        <translation>General.Activar corrección de señal</translation>
    </message>
    <message>
        <source>General.Signal Correction Interval</source>
        <translation>General.Intervalo de corrección de señal</translation>
    </message>
    <message>
        <source>General.Enable Dynamic Adjust</source>
        <translation>General.Activar ajuste dinámico</translation>
    </message>
    <message>
        <source>General.Dynamic Adjust Start From First Point</source>
        <translation>General.Ajuste dinámico desde el primer punto</translation>
    </message>
    <message>
        <source>General.Dynamic Adjust Spacing</source>
        <translation>General.Espaciado del ajuste dinámico</translation>
    </message>
    <message>
        <source>Cut Head.Enable Auto Cut Tube Head</source>
        <translation>Corte de la cabeza del tubo.Activar corte automático de la cabeza del tubo</translation>
    </message>
    <message>
        <source>Cut Head.Auto Cut Tube Head Start Position</source>
        <translation>Corte de la cabeza del tubo.Posición inicial del corte de la cabeza del tubo</translation>
    </message>
    <message>
        <source>Cut Head.Auto Cut Tube Head Rotate Angle</source>
        <translation>Corte de la cabeza del tubo.Ángulo de giro del corte de la cabeza del tubo</translation>
    </message>
    <message>
        <source>B Axis Record Pulse</source>
        <translation>Pulsos registrados del eje B</translation>
    </message>
    <message>
        <source>Rotation Limit Number Of Turns</source>
        <translation>Límite de vueltas de giro</translation>
    </message>
    <message>
        <source>General.Enable Graph Size Check Before Process</source>
        <translation>General.Comprobar medidas del dibujo antes del proceso</translation>
    </message>
    <message>
        <source>Y Axis Coordinate Mode</source>
        <translation>Modo de coordenadas del eje Y</translation>
    </message>
    <message>
        <source>Enable Rotate Soft Limit</source>
        <translation>Activar límite de giro por software</translation>
    </message>
    <message>
        <source>Auto Clamp Mid Chuck Before Process</source>
        <translation>Sujetar el mandril central antes del proceso</translation>
    </message>
    <message>
        <source>Finished Return B Axis Absolutely Angle</source>
        <translation>Ángulo absoluto de retorno del eje B al terminar</translation>
    </message>
    <message>
        <source>Auto Loose Mid Chuck After Process</source>
        <translation>Soltar el mandril central tras el proceso</translation>
    </message>
    <message>
        <source>Auto Feed.Single Tube Length</source>
        <translation>Avance automático.Longitud de un tubo</translation>
    </message>
    <message>
        <source>Auto Loading and Unloading.Auto Feeding</source>
        <translation>Carga y descarga automáticas.Avance automático</translation>
    </message>
    <message>
        <source>Auto Loading and Unloading.Auto Cutting</source>
        <translation>Carga y descarga automáticas.Corte automático</translation>
    </message>
    <message>
        <source>Continue.Continue And Re Puncture</source>
        <translation>Continuar.Continuar y volver a perforar</translation>
    </message>
    <message>
        <source>Fly Cut.Fly Cut Open Laser Compensate</source>
        <translation>Corte al vuelo.Compensación de encendido en corte al vuelo</translation>
    </message>
    <message>
        <source>Fly Cut.Fly Cut Close Laser Compensate</source>
        <translation>Corte al vuelo.Compensación de apagado en corte al vuelo</translation>
    </message>
    <message>
        <source>General.Guide Line Type</source>
        <translation>General.Tipo de línea de entrada</translation>
    </message>
    <message>
        <source>General.Guide Line Angle</source>
        <translation>General.Ángulo de la línea de entrada</translation>
    </message>
    <message>
        <source>General.Guide Line Length</source>
        <translation>General.Longitud de la línea de entrada</translation>
    </message>
    <message>
        <source>Advanced.Only For Selected Graphics</source>
        <translation>Avanzado.Solo los gráficos seleccionados</translation>
    </message>
    <message>
        <source>Advanced.Only For Closed Graphics</source>
        <translation>Avanzado.Solo los gráficos cerrados</translation>
    </message>
    <message>
        <source>General.Micro Link Length</source>
        <translation>General.Longitud de la microunión</translation>
    </message>
    <message>
        <source>Contour Move.Move Direction</source>
        <translation>Mover contorno.Dirección de movimiento</translation>
    </message>
    <message>
        <source>Contour Move.Move Distance</source>
        <translation>Mover contorno.Distancia de movimiento</translation>
    </message>
    <message>
        <source>General.Gap Length</source>
        <translation>General.Longitud del hueco</translation>
    </message>
    <message>
        <source>General.Offset Length</source>
        <translation>General.Longitud de desplazamiento</translation>
    </message>
    <message>
        <source>General.Offset Type</source>
        <translation>General.Tipo de desplazamiento</translation>
    </message>
    <message>
        <source>General.Alone Edges Combined Single Lead Pos</source>
        <translation>General.Bordes sueltos con una sola entrada</translation>
    </message>
    <message>
        <source>General.Only Merged Knife Paths</source>
        <translation>General.Solo trayectorias fusionadas</translation>
    </message>
    <message>
        <source>Fly Cut Start Position</source>
        <translation>Posición inicial del corte al vuelo</translation>
    </message>
    <message>
        <source>Allowable Deviation Distance</source>
        <translation>Distancia de desviación admisible</translation>
    </message>
    <message>
        <source>Smooth Connection Max Distance</source>
        <translation>Distancia máxima de unión suave</translation>
    </message>
    <message>
        <source>General.Array Total Number</source>
        <translation>General.Número total de la matriz</translation>
    </message>
    <message>
        <source>General.Array Type</source>
        <translation>General.Tipo de matriz</translation>
    </message>
    <message>
        <source>General.Array Offset/Distance</source>
        <translation>General.Desplazamiento/distancia de la matriz</translation>
    </message>
    <message>
        <source>General.Replace Graph Type</source>
        <translation>General.Tipo de gráfico de sustitución</translation>
    </message>
    <message>
        <source>General.Max Radius</source>
        <translation>General.Radio máximo</translation>
    </message>
    <message>
        <source>General.Y Axis Left Side Distance</source>
        <translation>General.Distancia al lado izquierdo en Y</translation>
    </message>
    <message>
        <source>General.Cut Down Rotate Direction</source>
        <translation>General.Dirección de giro del tronzado</translation>
    </message>
    <message>
        <source>General.Cut Down Rotate Angle</source>
        <translation>General.Ángulo de giro del tronzado</translation>
    </message>
    <message>
        <source>General.Fillet Radius</source>
        <translation>General.Radio del redondeo</translation>
    </message>
    <message>
        <source>Stretch Direction</source>
        <translation>Dirección de estiramiento</translation>
    </message>
    <message>
        <source>Tube Type</source>
        <translation>Tipo de tubo</translation>
    </message>
    <message>
        <source>Show Raw Graph</source>
        <translation>Mostrar dibujo original</translation>
    </message>
    <message>
        <source>Tube Thickness</source>
        <translation>Espesor del tubo</translation>
    </message>
    <message>
        <source>Circle Radius</source>
        <translation>Radio del círculo</translation>
    </message>
    <message>
        <source>(t)Tube Thickness</source>
        <translation>(t)Espesor del tubo</translation>
    </message>
    <message>
        <source>(R)Circle Radius</source>
        <translation>(R)Radio del círculo</translation>
    </message>
    <message>
        <source>Rect Width</source>
        <translation>Ancho del rectángulo</translation>
    </message>
    <message>
        <source>Rect Height</source>
        <translation>Alto del rectángulo</translation>
    </message>
    <message>
        <source>Chamfer Radius</source>
        <translation>Radio del chaflán</translation>
    </message>
    <message>
        <source>(W)Rect Width</source>
        <translation>(W)Ancho del rectángulo</translation>
    </message>
    <message>
        <source>(H)Rect Height</source>
        <translation>(H)Alto del rectángulo</translation>
    </message>
    <message>
        <source>(R)Chamfer Radius</source>
        <translation>(R)Radio del chaflán</translation>
    </message>
    <message>
        <source>Obround Width</source>
        <translation>Ancho del oblongo</translation>
    </message>
    <message>
        <source>Obround Height</source>
        <translation>Alto del oblongo</translation>
    </message>
    <message>
        <source>Dimension A</source>
        <translation>Medida A</translation>
    </message>
    <message>
        <source>Dimension B</source>
        <translation>Medida B</translation>
    </message>
    <message>
        <source>Dimension C</source>
        <translation>Medida C</translation>
    </message>
    <message>
        <source>Dimension D</source>
        <translation>Medida D</translation>
    </message>
    <message>
        <source>Dimension E</source>
        <translation>Medida E</translation>
    </message>
    <message>
        <source>Dimension F</source>
        <translation>Medida F</translation>
    </message>
    <message>
        <source>Chamfer Radius 1</source>
        <translation>Radio del chaflán 1</translation>
    </message>
    <message>
        <source>Chamfer Radius 2</source>
        <translation>Radio del chaflán 2</translation>
    </message>
    <message>
        <source>Side Part Length</source>
        <translation>Longitud del lado</translation>
    </message>
    <message>
        <source>Side Left Inclination</source>
        <translation>Inclinación izquierda</translation>
    </message>
    <message>
        <source>Side Right Inclination</source>
        <translation>Inclinación derecha</translation>
    </message>
    <message>
        <source>(L)Side Part Length</source>
        <translation>(L)Longitud del lado</translation>
    </message>
    <message>
        <source>Trajectory Error Determination Shape Type</source>
        <translation>Forma para medir el error de trayectoria</translation>
    </message>
    <message>
        <source>Contour Shape.Circle Radius</source>
        <translation>Forma del contorno.Radio del círculo</translation>
    </message>
    <message>
        <source>Contour Shape.(r)Circle Radius</source>
        <translation>Forma del contorno.(r)Radio del círculo</translation>
    </message>
    <message>
        <source>Contour Shape.Origin Position</source>
        <translation>Forma del contorno.Posición del origen</translation>
    </message>
    <message>
        <source>Contour Shape.Trajectory Direction</source>
        <translation>Forma del contorno.Dirección de la trayectoria</translation>
    </message>
    <message>
        <source>Contour Shape.Circle Tube Radius</source>
        <translation>Forma del contorno.Radio del tubo redondo</translation>
    </message>
    <message>
        <source>Contour Shape.Rectangle Width</source>
        <translation>Forma del contorno.Ancho del rectángulo</translation>
    </message>
    <message>
        <source>Contour Shape.Rectangle Height</source>
        <translation>Forma del contorno.Alto del rectángulo</translation>
    </message>
    <message>
        <source>Contour Shape.Rectangle Chamfer Radius</source>
        <translation>Forma del contorno.Radio del chaflán del rectángulo</translation>
    </message>
    <message>
        <source>Contour Shape.Rotate Angle</source>
        <translation>Forma del contorno.Ángulo de giro</translation>
    </message>
    <message>
        <source>Contour Shape.(w)Rectangle Width</source>
        <translation>Forma del contorno.(w)Ancho del rectángulo</translation>
    </message>
    <message>
        <source>Contour Shape.(h)Rectangle Height</source>
        <translation>Forma del contorno.(h)Alto del rectángulo</translation>
    </message>
    <message>
        <source>Contour Shape.(r)Rectangle Chamfer Radius</source>
        <translation>Forma del contorno.(r)Radio del chaflán del rectángulo</translation>
    </message>
    <message>
        <source>Contour Shape.Obround Width</source>
        <translation>Forma del contorno.Ancho del oblongo</translation>
    </message>
    <message>
        <source>Contour Shape.Obround Height</source>
        <translation>Forma del contorno.Alto del oblongo</translation>
    </message>
    <message>
        <source>Contour Shape.Elips MajorRadius</source>
        <translation>Forma del contorno.Semieje mayor de la elipse</translation>
    </message>
    <message>
        <source>Contour Shape.Elips MinorRadius</source>
        <translation>Forma del contorno.Semieje menor de la elipse</translation>
    </message>
    <message>
        <source>Contour Shape.Vgroove Width</source>
        <translation>Forma del contorno.Ancho de la ranura en V</translation>
    </message>
    <message>
        <source>Contour Shape.Vgroove Height</source>
        <translation>Forma del contorno.Alto de la ranura en V</translation>
    </message>
    <message>
        <source>Contour Shape.Relase Vgroove Height</source>
        <translation>Forma del contorno.Alto de la ranura en V de alivio</translation>
    </message>
    <message>
        <source>Contour Shape.Relase Vgroove Width</source>
        <translation>Forma del contorno.Ancho de la ranura en V de alivio</translation>
    </message>
    <message>
        <source>Contour Shape.Relase Vgroove Rectangle Chamfer Radius</source>
        <translation>Forma del contorno.Radio del chaflán de la ranura en V de alivio</translation>
    </message>
    <message>
        <source>Contour Shape.Relase Vgroove Gap</source>
        <translation>Forma del contorno.Hueco de la ranura en V de alivio</translation>
    </message>
    <message>
        <source>Contour Shape.Relase Vgroove Overall Width</source>
        <translation>Forma del contorno.Ancho total de la ranura en V de alivio</translation>
    </message>
    <message>
        <source>Contour Shape.Relase Vgroove Angle</source>
        <translation>Forma del contorno.Ángulo de la ranura en V de alivio</translation>
    </message>
    <message>
        <source>Contour Shape.Relase Vgroove Thickness</source>
        <translation>Forma del contorno.Espesor de la ranura en V de alivio</translation>
    </message>
    <message>
        <source>Contour Shape.DXF File Path</source>
        <translation>Forma del contorno.Ruta del archivo DXF</translation>
    </message>
    <message>
        <source>Contour Shape.Shape Zoom Type</source>
        <translation>Forma del contorno.Tipo de escala de la forma</translation>
    </message>
    <message>
        <source>Contour Shape.Shape Fixed Length</source>
        <translation>Forma del contorno.Longitud fija de la forma</translation>
    </message>
    <message>
        <source>Contour Hole Info.Is Through Hole</source>
        <translation>Datos del agujero.Agujero pasante</translation>
    </message>
    <message>
        <source>Contour Hole Info.Hole Depth</source>
        <translation>Datos del agujero.Profundidad del agujero</translation>
    </message>
    <message>
        <source>Contour Hole Info.Hole Rotate Around Y</source>
        <translation>Datos del agujero.Giro del agujero alrededor de Y</translation>
    </message>
    <message>
        <source>Contour Hole Info.Hole Rotate Around X</source>
        <translation>Datos del agujero.Giro del agujero alrededor de X</translation>
    </message>
    <message>
        <source>Contour Hole Info.Hole Reverse Offset</source>
        <translation>Datos del agujero.Desplazamiento inverso del agujero</translation>
    </message>
    <message>
        <source>Contour Position.Y Direction Left Distance</source>
        <translation>Posición del contorno.Distancia a la izquierda en Y</translation>
    </message>
    <message>
        <source>Contour Position.X Direction Rotate Angle</source>
        <translation>Posición del contorno.Ángulo de giro en X</translation>
    </message>
    <message>
        <source>Contour Array.Enable Contour Array</source>
        <translation>Matriz de contornos.Activar matriz de contornos</translation>
    </message>
    <message>
        <source>Contour Array.B Dir Array Number</source>
        <translation>Matriz de contornos.Número en la matriz en B</translation>
    </message>
    <message>
        <source>Contour Array.B Dir Offset Angle</source>
        <translation>Matriz de contornos.Ángulo de desplazamiento en B</translation>
    </message>
    <message>
        <source>Contour Array.Y Dir Array Number</source>
        <translation>Matriz de contornos.Número en la matriz en Y</translation>
    </message>
    <message>
        <source>Contour Array.Y Dir Offset</source>
        <translation>Matriz de contornos.Desplazamiento en Y</translation>
    </message>
    <message>
        <source>Contour Position.Add Side Index</source>
        <translation>Posición del contorno.Índice de cara añadida</translation>
    </message>
    <message>
        <source>Contour Position.X Direction Center Distance</source>
        <translation>Posición del contorno.Distancia al centro en X</translation>
    </message>
    <message>
        <source>Contour Array.X Dir Array Number</source>
        <translation>Matriz de contornos.Número en la matriz en X</translation>
    </message>
    <message>
        <source>Contour Array.X Dir Offset</source>
        <translation>Matriz de contornos.Desplazamiento en X</translation>
    </message>
    <message>
        <source>Contour Wrap.DXF File Path</source>
        <translation>Envolver contorno.Ruta del archivo DXF</translation>
    </message>
    <message>
        <source>Contour Wrap.Y Direction Left Distance</source>
        <translation>Envolver contorno.Distancia a la izquierda en Y</translation>
    </message>
    <message>
        <source>Contour Wrap.X Direction Center Distance</source>
        <translation>Envolver contorno.Distancia al centro en X</translation>
    </message>
    <message>
        <source>HVT.Down Speed</source>
        <translation>Seguidor de altura.Velocidad de bajada</translation>
    </message>
    <message>
        <source>HVT.Follow Speed</source>
        <translation>Seguidor de altura.Velocidad de seguimiento</translation>
    </message>
    <message>
        <source>HVT.Follow Height</source>
        <translation>Seguidor de altura.Altura de seguimiento</translation>
    </message>
    <message>
        <source>HVT.Safe Up Height</source>
        <translation>Seguidor de altura.Altura segura de elevación</translation>
    </message>
    <message>
        <source>Axis X.Adjust Flat X Distance </source>
        <translation>Eje X.Distancia X de nivelación </translation>
    </message>
    <message>
        <source>Axis B.Adjust Flat Judge Tolerance</source>
        <translation>Eje B.Tolerancia de nivelación</translation>
    </message>
    <message>
        <source>Axis B.Max Rotate Time</source>
        <translation>Eje B.Giros máximos</translation>
    </message>
    <message>
        <source>Axis B.Rotate Speed</source>
        <translation>Eje B.Velocidad de giro</translation>
    </message>
    <message>
        <source>Axis B.Rotate Axis Mode</source>
        <translation>Eje B.Modo del eje de giro</translation>
    </message>
    <message>
        <source>General.Enable Fast Mode</source>
        <translation>General.Activar modo rápido</translation>
    </message>
    <message>
        <source>HVT.Move Out Check Time</source>
        <translation>Seguidor de altura.Tiempo de comprobación de salida</translation>
    </message>
    <message>
        <source>HVT.Move Out Tolerance</source>
        <translation>Seguidor de altura.Tolerancia de salida</translation>
    </message>
    <message>
        <source>Seek Center Result.Seek Center Delta X</source>
        <translation>Resultado de la búsqueda del centro.Desviación X de la búsqueda del centro</translation>
    </message>
    <message>
        <source>Seek Center Result.Seek Center Delta Z</source>
        <translation>Resultado de la búsqueda del centro.Desviación Z de la búsqueda del centro</translation>
    </message>
    <message>
        <source>Workpiece Y Axis Zero.Enable Fixed Y Start Pos</source>
        <translation>Cero del eje Y de la pieza.Activar inicio Y fijo</translation>
    </message>
    <message>
        <source>Workpiece Y Axis Zero.Y Start Position</source>
        <translation>Cero del eje Y de la pieza.Posición inicial Y</translation>
    </message>
    <message>
        <source>Axis X.Fast Move Speed</source>
        <translation>Eje X.Velocidad rápida</translation>
    </message>
    <message>
        <source>Axis X.Slow Move Speed</source>
        <translation>Eje X.Velocidad lenta</translation>
    </message>
    <message>
        <source>Axis B.Max Edge Seek Time</source>
        <translation>Eje B.Búsquedas de borde máximas</translation>
    </message>
    <message>
        <source>Enable Single Sided Center</source>
        <translation>Activar centrado por un lado</translation>
    </message>
    <message>
        <source>Single Sided Center Deviation A</source>
        <translation>Desviación A del centrado por un lado</translation>
    </message>
    <message>
        <source>Single Sided Center Deviation B</source>
        <translation>Desviación B del centrado por un lado</translation>
    </message>
    <message>
        <source>Single Sided Center Deviation C</source>
        <translation>Desviación C del centrado por un lado</translation>
    </message>
    <message>
        <source>Single Sided Center Deviation D</source>
        <translation>Desviación D del centrado por un lado</translation>
    </message>
    <message>
        <source>General.Auto Seek Tube Head Before Process Start</source>
        <translation>General.Buscar la cabeza del tubo antes del proceso</translation>
    </message>
    <message>
        <source>General.Seek Direction</source>
        <translation>General.Dirección de búsqueda</translation>
    </message>
    <message>
        <source>General.Head Offset</source>
        <translation>General.Desplazamiento de la cabeza</translation>
    </message>
    <message>
        <source>Axis Y.Move Speed</source>
        <translation>Eje Y.Velocidad de movimiento</translation>
    </message>
    <message>
        <source>Axis Y.Max Seek Length</source>
        <translation>Eje Y.Longitud máxima de búsqueda</translation>
    </message>
    <message>
        <source>After Seek Tube Done.DO Port</source>
        <translation>Tras buscar el tubo.Puerto DO</translation>
    </message>
    <message>
        <source>After Seek Tube Done.Output Delay</source>
        <translation>Tras buscar el tubo.Retardo de salida</translation>
    </message>
    <message>
        <source>After Seek Tube Done.DO Auto Close After Delay</source>
        <translation>Tras buscar el tubo.DO se desactiva tras el retardo</translation>
    </message>
    <message>
        <source>General.Enable Standard Rotate Center</source>
        <translation>General.Activar centro de rotación patrón</translation>
    </message>
    <message>
        <source>General.Standard Origin Pt X Pos</source>
        <translation>General.Posición X del origen patrón</translation>
    </message>
    <message>
        <source>General.X Axis Move To Standard Rotate Center After Go Origin</source>
        <translation>General.Mover X al centro de rotación patrón tras el origen</translation>
    </message>
    <message>
        <source>General.Standard Origin Pt B Pos</source>
        <translation>General.Posición B del origen patrón</translation>
    </message>
    <message>
        <source>General.B Axis Move To Standard Rotate Center After Go Origin</source>
        <translation>General.Mover B al centro de rotación patrón tras el origen</translation>
    </message>
    <message>
        <source>General.Enable Dynamic Origin Pt B Pos</source>
        <translation>General.Activar posición B dinámica del origen</translation>
    </message>
    <message>
        <source>Tail Mode.Enable Tail Mode Rotate Center</source>
        <translation>Modo cola.Activar centro de rotación en modo cola</translation>
    </message>
    <message>
        <source>Tail Mode.Standard Origin Pt X Pos</source>
        <translation>Modo cola.Posición X del origen patrón</translation>
    </message>
    <message>
        <source>Tail Mode.Standard Origin Pt B Pos</source>
        <translation>Modo cola.Posición B del origen patrón</translation>
    </message>
    <message>
        <source>Tail Mode.Enable Fixed Y Start Pos</source>
        <translation>Modo cola.Activar inicio Y fijo</translation>
    </message>
    <message>
        <source>Tail Mode.Y Start Position</source>
        <translation>Modo cola.Posición inicial Y</translation>
    </message>
    <message>
        <source>General.Standard Origin Pt Z Pos</source>
        <translation>General.Posición Z del origen patrón</translation>
    </message>
    <message>
        <source>General.Standard Rotate Center X Pos</source>
        <translation>General.Posición X del centro de rotación patrón</translation>
    </message>
    <message>
        <source>General.Standard Rotate Center Z Pos</source>
        <translation>General.Posición Z del centro de rotación patrón</translation>
    </message>
    <message>
        <source>Standard rectangular tube size.Tube Width</source>
        <translation>Medidas del tubo rectangular patrón.Ancho del tubo</translation>
    </message>
    <message>
        <source>Standard rectangular tube size.Tube Height</source>
        <translation>Medidas del tubo rectangular patrón.Alto del tubo</translation>
    </message>
    <message>
        <source>Result.Mech Center Pt X Pos</source>
        <translation>Resultado.Posición X del centro mecánico</translation>
    </message>
    <message>
        <source>Result.Level Face Pt B Pos</source>
        <translation>Resultado.Posición B de la cara horizontal</translation>
    </message>
    <message>
        <source>Result.Bias Compensation Pt X</source>
        <translation>Resultado.Punto de compensación X</translation>
    </message>
    <message>
        <source>Result.Bias Compensation Pt Z</source>
        <translation>Resultado.Punto de compensación Z</translation>
    </message>
    <message>
        <source>Other.Facula Deviation X Axis Direction</source>
        <translation>Otros.Desviación del punto láser en X</translation>
    </message>
    <message>
        <source>Advanced.Enable All Go Origin Together ECH</source>
        <translation>Avanzado.ECH va al origen con todo</translation>
    </message>
    <message>
        <source>Advanced.Enable All Go Origin Together Asyn Origin Z</source>
        <translation>Avanzado.Z va al origen de forma asíncrona</translation>
    </message>
    <message>
        <source>Advanced.Enable All Go Origin Doubledrive Rotate Together Asyn Origin</source>
        <translation>Avanzado.Giro de doble accionamiento va al origen de forma asíncrona</translation>
    </message>
    <message>
        <source>Advanced.Holder Lift Up Automatically After Go Origin</source>
        <translation>Avanzado.Subir soportes tras ir al origen</translation>
    </message>
    <message>
        <source>Software.Enable Custom PLC</source>
        <translation>Software.Activar PLC personalizado</translation>
    </message>
    <message>
        <source>Process Dock Pt X Pos</source>
        <translation>Posición X del punto de reposo</translation>
    </message>
    <message>
        <source>Process Dock Pt Y Pos</source>
        <translation>Posición Y del punto de reposo</translation>
    </message>
    <message>
        <source>Process Dock Pt A Pos</source>
        <translation>Posición A del punto de reposo</translation>
    </message>
    <message>
        <source>Process Dock Pt A Pulse</source>
        <translation>Pulsos A del punto de reposo</translation>
    </message>
    <message>
        <source>Short Tail Enable</source>
        <translation>Cola corta activa</translation>
    </message>
    <message>
        <source>Main Chuck Logic</source>
        <translation>Lógica del mandril principal</translation>
    </message>
    <message>
        <source>Origin Pt.Origin Pt X Pos</source>
        <translation>Punto de origen.Posición X del origen</translation>
    </message>
    <message>
        <source>Origin Pt.Origin Pt Y Pos</source>
        <translation>Punto de origen.Posición Y del origen</translation>
    </message>
    <message>
        <source>Origin Pt.Origin Pt Z Pos</source>
        <translation>Punto de origen.Posición Z del origen</translation>
    </message>
    <message>
        <source>Origin Pt.Origin Pt B Pos</source>
        <translation>Punto de origen.Posición B del origen</translation>
    </message>
    <message>
        <source>Rotate Center.Rotate Center X Pos</source>
        <translation>Centro de rotación.Posición X del centro de rotación</translation>
    </message>
    <message>
        <source>Rotate Center.Rotate Center Z Offset</source>
        <translation>Centro de rotación.Desplazamiento Z del centro de rotación</translation>
    </message>
    <message>
        <source>Motion Bound.Bound Length</source>
        <translation>Límite de movimiento.Longitud del límite</translation>
    </message>
    <message>
        <source>Motion Bound.Bound Vel</source>
        <translation>Límite de movimiento.Velocidad del límite</translation>
    </message>
    <message>
        <source>Motion Bound.Bound Acc</source>
        <translation>Límite de movimiento.Aceleración del límite</translation>
    </message>
    <message>
        <source>Motion Bound.Bound Jerk</source>
        <translation>Límite de movimiento.Sacudida del límite</translation>
    </message>
    <message>
        <source>L/U Path.Edge Gap Length</source>
        <translation>Trayectoria de carga/descarga.Longitud del hueco en el borde</translation>
    </message>
    <message>
        <source>L/U Path.Edge Gap Only For Selected Graphics</source>
        <translation>Trayectoria de carga/descarga.Hueco en el borde solo en lo seleccionado</translation>
    </message>
    <message>
        <source>Manual Sort.Selected Contour Sort ID</source>
        <translation>Orden manual.Número de orden del contorno seleccionado</translation>
    </message>
    <message>
        <source>Process Record.Process Counting Type:</source>
        <translation>Registro de proceso.Tipo de recuento:</translation>
    </message>
    <message>
        <source>Process Record.Number Of Parts In The File</source>
        <translation>Registro de proceso.Piezas en el archivo</translation>
    </message>
    <message>
        <source>Process Record.Planned Process Number</source>
        <translation>Registro de proceso.Cantidad planificada</translation>
    </message>
    <message>
        <source>Process Record.Total Process Number</source>
        <translation>Registro de proceso.Cantidad total procesada</translation>
    </message>
    <message>
        <source>Process Record.After The Plan Is Completed:</source>
        <translation>Registro de proceso.Al completar el plan:</translation>
    </message>
    <message>
        <source>Process Record.Enable Circular Process</source>
        <translation>Registro de proceso.Activar proceso cíclico</translation>
    </message>
    <message>
        <source>Process Record.Planned Cycle Index Number</source>
        <translation>Registro de proceso.Ciclos planificados</translation>
    </message>
    <message>
        <source>Process Record.Circular Process interval Time</source>
        <translation>Registro de proceso.Intervalo entre ciclos</translation>
    </message>
    <message>
        <source>Process Record.Completed Cycle Process Number</source>
        <translation>Registro de proceso.Ciclos completados</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Follow Height</source>
        <translation>Altura de seguimiento</translation>
    </message>
    <message>
        <source>Lift Height</source>
        <translation>Altura de elevación</translation>
    </message>
    <message>
        <source>Gas Type</source>
        <translation>Tipo de gas</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Tiempo límite</translation>
    </message>
    <message>
        <source>Timeout Process</source>
        <translation>Acción al agotar el tiempo</translation>
    </message>
    <message>
        <source>DA Index</source>
        <translation>Índice DA</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Loop Times</source>
        <translation>Repeticiones</translation>
    </message>
    <message>
        <source>Loop Jump Index</source>
        <translation>Índice de salto del bucle</translation>
    </message>
    <message>
        <source>Peak Power</source>
        <translation>Potencia de pico</translation>
    </message>
    <message>
        <source>Laser PWM</source>
        <translation>PWM del láser</translation>
    </message>
    <message>
        <source>Laser Freq</source>
        <translation>Frecuencia del láser</translation>
    </message>
    <message>
        <source>Chuck Type</source>
        <translation>Tipo de mandril</translation>
    </message>
    <message>
        <source>Holder Type</source>
        <translation>Tipo de soporte</translation>
    </message>
    <message>
        <source>Match Joystick ID 1</source>
        <translation>ID de joystick emparejado 1</translation>
    </message>
    <message>
        <source>Match Joystick ID 2</source>
        <translation>ID de joystick emparejado 2</translation>
    </message>
    <message>
        <source>Match Joystick ID 3</source>
        <translation>ID de joystick emparejado 3</translation>
    </message>
    <message>
        <source>Match Joystick ID 4</source>
        <translation>ID de joystick emparejado 4</translation>
    </message>
    <message>
        <source>Match Joystick ID 5</source>
        <translation>ID de joystick emparejado 5</translation>
    </message>
    <message>
        <source>Joystick Custom Fn</source>
        <translation>Fn personalizada del joystick</translation>
    </message>
    <message>
        <source>Move Speed In Process</source>
        <translation>Velocidad de movimiento en proceso</translation>
    </message>
    <message>
        <source>Show Path Start</source>
        <translation>Mostrar inicio de trayectoria</translation>
    </message>
    <message>
        <source>Show Path Direction</source>
        <translation>Mostrar dirección de trayectoria</translation>
    </message>
    <message>
        <source>Show Path Index</source>
        <translation>Mostrar número de trayectoria</translation>
    </message>
    <message>
        <source>Show Jump Path</source>
        <translation>Mostrar desplazamientos rápidos</translation>
    </message>
    <message>
        <source>Sort Type</source>
        <translation>Tipo de orden</translation>
    </message>
    <message>
        <source>Auto Sort By Surface</source>
        <translation>Ordenar por caras automáticamente</translation>
    </message>
    <message>
        <source>Enable Slag Remove Axis</source>
        <translation>Activar eje de eliminación de escoria</translation>
    </message>
    <message>
        <source>General.Mark Point Index</source>
        <translation>General.Índice del punto de marca</translation>
    </message>
    <message>
        <source>Tube Length</source>
        <translation>Longitud del tubo</translation>
    </message>
    <message>
        <source>Max Tube Count</source>
        <translation>Número máximo de tubos</translation>
    </message>
    <message>
        <source>Part Gap</source>
        <translation>Separación entre piezas</translation>
    </message>
    <message>
        <source>Auto Combine Contour After Nest</source>
        <translation>Unir contornos tras el anidado</translation>
    </message>
    <message>
        <source>Nest Strategy.Short Part In Front Tube</source>
        <translation>Estrategia de anidado.Pieza corta delante del tubo</translation>
    </message>
    <message>
        <source>Mark Pt.Center Mark Pt X Pos</source>
        <translation>Punto de marca.Posición X del punto de marca central</translation>
    </message>
    <message>
        <source>Mark Pt.Center Mark Pt Y Pos</source>
        <translation>Punto de marca.Posición Y del punto de marca central</translation>
    </message>
    <message>
        <source>Mark Pt.Center Mark Pt Z Pos</source>
        <translation>Punto de marca.Posición Z del punto de marca central</translation>
    </message>
    <message>
        <source>Mark Pt.Center Mark Pt B Pos</source>
        <translation>Punto de marca.Posición B del punto de marca central</translation>
    </message>
    <message>
        <source>Mark Pt.Row Gap</source>
        <translation>Punto de marca.Separación entre filas</translation>
    </message>
    <message>
        <source>Mark Pt.Column Gap</source>
        <translation>Punto de marca.Separación entre columnas</translation>
    </message>
    <message>
        <source>Camera Pt.Camera Pt X Offset</source>
        <translation>Punto de cámara.Desplazamiento X del punto de cámara</translation>
    </message>
    <message>
        <source>Camera Pt.Camera Pt Y Offset</source>
        <translation>Punto de cámara.Desplazamiento Y del punto de cámara</translation>
    </message>
    <message>
        <source>Camera Pt.Camera Pt Z Offset</source>
        <translation>Punto de cámara.Desplazamiento Z del punto de cámara</translation>
    </message>
    <message>
        <source>Mark Cross.Cross Width/Height</source>
        <translation>Cruz de marca.Ancho/alto de la cruz</translation>
    </message>
    <message>
        <source>Mark Cross.Mark Speed</source>
        <translation>Cruz de marca.Velocidad de marcado</translation>
    </message>
    <message>
        <source>Mark Cross.Laser Power</source>
        <translation>Cruz de marca.Potencia del láser</translation>
    </message>
    <message>
        <source>Size Param.Enable Stair Railing Angle Setting</source>
        <translation>Parámetros de medidas.Activar ángulo de barandilla</translation>
    </message>
    <message>
        <source>Size Param.Stair Railing Angle(A)</source>
        <translation>Parámetros de medidas.Ángulo de barandilla (A)</translation>
    </message>
    <message>
        <source>Size Param.Stair Width(W)</source>
        <translation>Parámetros de medidas.Ancho de escalera (W)</translation>
    </message>
    <message>
        <source>Size Param.Column Height(H1)</source>
        <translation>Parámetros de medidas.Alto de la columna (H1)</translation>
    </message>
    <message>
        <source>Size Param.Montant Height(H2)</source>
        <translation>Parámetros de medidas.Alto del montante (H2)</translation>
    </message>
    <message>
        <source>Size Param.Surface Pipe Material Length(L)</source>
        <translation>Parámetros de medidas.Longitud del pasamanos (L)</translation>
    </message>
    <message>
        <source>Size Param.Both Ends Distance(M)</source>
        <translation>Parámetros de medidas.Distancia entre extremos (M)</translation>
    </message>
    <message>
        <source>Size Param.Montant Num(N)</source>
        <translation>Parámetros de medidas.Número de montantes (N)</translation>
    </message>
    <message>
        <source>Material Param.Crosspiece</source>
        <translation>Parámetros del material.Travesaño</translation>
    </message>
    <message>
        <source>Material Param.Column</source>
        <translation>Parámetros del material.Columna</translation>
    </message>
    <message>
        <source>Material Param.Montant</source>
        <translation>Parámetros del material.Montante</translation>
    </message>
    <message>
        <source>Material Param.Surface Pipe Material</source>
        <translation>Parámetros del material.Tubo pasamanos</translation>
    </message>
    <message>
        <source>Crosspiece.Tube Thickness</source>
        <translation>Travesaño.Espesor del tubo</translation>
    </message>
    <message>
        <source>Crosspiece.Circle Radius</source>
        <translation>Travesaño.Radio del círculo</translation>
    </message>
    <message>
        <source>Crosspiece.Rect Width</source>
        <translation>Travesaño.Ancho del rectángulo</translation>
    </message>
    <message>
        <source>Crosspiece.Rect Height</source>
        <translation>Travesaño.Alto del rectángulo</translation>
    </message>
    <message>
        <source>Crosspiece.Chamfer Radius</source>
        <translation>Travesaño.Radio del chaflán</translation>
    </message>
    <message>
        <source>Column.Tube Thickness</source>
        <translation>Columna.Espesor del tubo</translation>
    </message>
    <message>
        <source>Column.Circle Radius</source>
        <translation>Columna.Radio del círculo</translation>
    </message>
    <message>
        <source>Column.Rect Width</source>
        <translation>Columna.Ancho del rectángulo</translation>
    </message>
    <message>
        <source>Column.Rect Height</source>
        <translation>Columna.Alto del rectángulo</translation>
    </message>
    <message>
        <source>Column.Chamfer Radius</source>
        <translation>Columna.Radio del chaflán</translation>
    </message>
    <message>
        <source>Montant.Tube Thickness</source>
        <translation>Montante.Espesor del tubo</translation>
    </message>
    <message>
        <source>Montant.Circle Radius</source>
        <translation>Montante.Radio del círculo</translation>
    </message>
    <message>
        <source>Montant.Rect Width</source>
        <translation>Montante.Ancho del rectángulo</translation>
    </message>
    <message>
        <source>Montant.Rect Height</source>
        <translation>Montante.Alto del rectángulo</translation>
    </message>
    <message>
        <source>Montant.Chamfer Radius</source>
        <translation>Montante.Radio del chaflán</translation>
    </message>
    <message>
        <source>Surface Pipe Material.Tube Thickness</source>
        <translation>Tubo pasamanos.Espesor del tubo</translation>
    </message>
    <message>
        <source>Surface Pipe Material.Circle Radius</source>
        <translation>Tubo pasamanos.Radio del círculo</translation>
    </message>
    <message>
        <source>Surface Pipe Material.Rect Width</source>
        <translation>Tubo pasamanos.Ancho del rectángulo</translation>
    </message>
    <message>
        <source>Surface Pipe Material.Rect Height</source>
        <translation>Tubo pasamanos.Alto del rectángulo</translation>
    </message>
    <message>
        <source>Surface Pipe Material.Chamfer Radius</source>
        <translation>Tubo pasamanos.Radio del chaflán</translation>
    </message>
    <message>
        <source>Sampling Interval</source>
        <translation>Intervalo de muestreo</translation>
    </message>
    <message>
        <source>mm/s</source>
        <translation>mm/s</translation>
    </message>
    <message>
        <source>m/min</source>
        <translation>m/min</translation>
    </message>
    <message>
        <source>°/s</source>
        <translation>°/s</translation>
    </message>
    <message>
        <source>round/min</source>
        <translation>rpm</translation>
    </message>
    <message>
        <source>mm/s2</source>
        <translation>mm/s2</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>pulse/°</source>
        <translation>pulse/°</translation>
    </message>
    <message>
        <source>pulse/round</source>
        <translation>pulsos/vuelta</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Aire</translation>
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
        <translation>Aire a alta presión</translation>
    </message>
    <message>
        <source>High O2</source>
        <translation>O2 a alta presión</translation>
    </message>
    <message>
        <source>High N2</source>
        <translation>N2 a alta presión</translation>
    </message>
    <message>
        <source>Mark Pt 1</source>
        <translation>Punto de marca 1</translation>
    </message>
    <message>
        <source>Mark Pt 2</source>
        <translation>Punto de marca 2</translation>
    </message>
    <message>
        <source>Mark Pt 3</source>
        <translation>Punto de marca 3</translation>
    </message>
    <message>
        <source>Mark Pt 4</source>
        <translation>Punto de marca 4</translation>
    </message>
    <message>
        <source>Mark Pt 5</source>
        <translation>Punto de marca 5</translation>
    </message>
    <message>
        <source>Mark Pt 6</source>
        <translation>Punto de marca 6</translation>
    </message>
    <message>
        <source>Current Mark Pt</source>
        <translation>Punto de marca actual</translation>
    </message>
    <message>
        <source>File Counting Mode</source>
        <translation>Recuento por archivo</translation>
    </message>
    <message>
        <source>Part Counting mode</source>
        <translation>Recuento por pieza</translation>
    </message>
    <message>
        <source>Mian Chuck Entad Clip</source>
        <translation>Mandril principal sujeción interior</translation>
    </message>
    <message>
        <source>Mian Chuck External Support</source>
        <translation>Mandril principal sujeción exterior</translation>
    </message>
    <message>
        <source>Processing Pause</source>
        <translation>Pausar el proceso</translation>
    </message>
    <message>
        <source>Processing Stop</source>
        <translation>Detener el proceso</translation>
    </message>
    <message>
        <source>Do Nothing</source>
        <translation>No hacer nada</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Suave</translation>
    </message>
    <message>
        <source>Main Chuck</source>
        <translation>Mandril principal</translation>
    </message>
    <message>
        <source>Middle Chuck</source>
        <translation>Mandril central</translation>
    </message>
    <message>
        <source>Tail Chuck</source>
        <translation>Mandril trasero</translation>
    </message>
    <message>
        <source>Aux Clutch</source>
        <translation>Pinza auxiliar</translation>
    </message>
    <message>
        <source>Flip Clutch</source>
        <translation>Pinza de volteo</translation>
    </message>
    <message>
        <source>Direct Cut</source>
        <translation>Corte directo</translation>
    </message>
    <message>
        <source>Pierce 1</source>
        <translation>Perforación 1</translation>
    </message>
    <message>
        <source>Pierce 2</source>
        <translation>Perforación 2</translation>
    </message>
    <message>
        <source>Pierce 3</source>
        <translation>Perforación 3</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Before Start Process</source>
        <translation>Antes de iniciar el proceso</translation>
    </message>
    <message>
        <source>After Process Done</source>
        <translation>Tras terminar el proceso</translation>
    </message>
    <message>
        <source>After Process Paused</source>
        <translation>Tras pausar el proceso</translation>
    </message>
    <message>
        <source>Custom PLC Process</source>
        <translation>Proceso PLC personalizado</translation>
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
        <translation>Soporte 1</translation>
    </message>
    <message>
        <source>Holder 2</source>
        <translation>Soporte 2</translation>
    </message>
    <message>
        <source>Holder 3</source>
        <translation>Soporte 3</translation>
    </message>
    <message>
        <source>Wait Indicator</source>
        <translation>Indicador de espera</translation>
    </message>
    <message>
        <source>Running Indicator</source>
        <translation>Indicador de marcha</translation>
    </message>
    <message>
        <source>Warning Indicator</source>
        <translation>Indicador de alarma</translation>
    </message>
    <message>
        <source>Warning Ring</source>
        <translation>Zumbador de alarma</translation>
    </message>
    <message>
        <source>Laser Gate</source>
        <translation>Obturador láser</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Láser</translation>
    </message>
    <message>
        <source>Red Light</source>
        <translation>Luz roja</translation>
    </message>
    <message>
        <source>Air DA Power</source>
        <translation>Alimentación DA de aire</translation>
    </message>
    <message>
        <source>O2 DA Power</source>
        <translation>Alimentación DA de O2</translation>
    </message>
    <message>
        <source>N2 DA Power</source>
        <translation>Alimentación DA de N2</translation>
    </message>
    <message>
        <source>Self-Lubricate</source>
        <translation>Autolubricación</translation>
    </message>
    <message>
        <source>System Start Auto Open</source>
        <translation>Se activa al iniciar el sistema</translation>
    </message>
    <message>
        <source>After Process Done Output</source>
        <translation>Salida de fin de proceso</translation>
    </message>
    <message>
        <source>Protect Gas</source>
        <translation>Gas de protección</translation>
    </message>
    <message>
        <source>Emergency Stop</source>
        <translation>Parada de emergencia</translation>
    </message>
    <message>
        <source>Zero Tail Mode Start</source>
        <translation>Inicio del modo cola cero</translation>
    </message>
    <message>
        <source>Zero Tail Mode Safe Check</source>
        <translation>Control de seguridad del modo cola cero</translation>
    </message>
    <message>
        <source>Gas Warn</source>
        <translation>Alarma de gas</translation>
    </message>
    <message>
        <source>Low Gas Warn</source>
        <translation>Alarma de gas bajo</translation>
    </message>
    <message>
        <source>High Gas Warn</source>
        <translation>Alarma de gas alto</translation>
    </message>
    <message>
        <source>Air Warn</source>
        <translation>Alarma de aire</translation>
    </message>
    <message>
        <source>O2 Warn</source>
        <translation>Alarma de O2</translation>
    </message>
    <message>
        <source>N2 Warn</source>
        <translation>Alarma de N2</translation>
    </message>
    <message>
        <source>High Air Warn</source>
        <translation>Alarma de aire a alta presión</translation>
    </message>
    <message>
        <source>High O2 Warn</source>
        <translation>Alarma de O2 a alta presión</translation>
    </message>
    <message>
        <source>High N2 Warn</source>
        <translation>Alarma de N2 a alta presión</translation>
    </message>
    <message>
        <source>Start Manu</source>
        <translation>Iniciar manual</translation>
    </message>
    <message>
        <source>Pause Manu</source>
        <translation>Pausar manual</translation>
    </message>
    <message>
        <source>Stop Manu</source>
        <translation>Detener manual</translation>
    </message>
    <message>
        <source>Main Chuck Clamp</source>
        <translation>Sujetar mandril principal</translation>
    </message>
    <message>
        <source>Main Chuck Loose</source>
        <translation>Soltar mandril principal</translation>
    </message>
    <message>
        <source>Mid Chuck Clamp</source>
        <translation>Sujetar mandril central</translation>
    </message>
    <message>
        <source>Mid Chuck Loose</source>
        <translation>Soltar mandril central</translation>
    </message>
    <message>
        <source>Tail Chuck Clamp</source>
        <translation>Sujetar mandril trasero</translation>
    </message>
    <message>
        <source>Tail Chuck Loose</source>
        <translation>Soltar mandril trasero</translation>
    </message>
    <message>
        <source>Aux Clutch Clamp</source>
        <translation>Sujetar pinza auxiliar</translation>
    </message>
    <message>
        <source>Aux Clutch Loose</source>
        <translation>Soltar pinza auxiliar</translation>
    </message>
    <message>
        <source>Switch Normal Mode</source>
        <translation>Pasar a modo normal</translation>
    </message>
    <message>
        <source>Switch Tail Mode</source>
        <translation>Pasar a modo cola</translation>
    </message>
    <message>
        <source>Seek Tube Head</source>
        <translation>Buscar la cabeza del tubo</translation>
    </message>
    <message>
        <source>Basic Load Tube</source>
        <translation>Carga básica de tubo</translation>
    </message>
    <message>
        <source>Seek Weld Seam</source>
        <translation>Búsqueda del cordón de soldadura</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>The import part&apos;s shape type is not valid</source>
        <translation>El tipo de forma de la pieza importada no es válido</translation>
    </message>
    <message>
        <source>The import part&apos;s file read failure</source>
        <translation>No se pudo leer el archivo de la pieza importada</translation>
    </message>
    <message>
        <source>The import part&apos;s tube type is not match</source>
        <translation>El tipo de tubo de la pieza importada no coincide</translation>
    </message>
    <message>
        <source>The import part&apos;s width is not match</source>
        <translation>El ancho de la pieza importada no coincide</translation>
    </message>
    <message>
        <source>The import part&apos;s height is not match</source>
        <translation>El alto de la pieza importada no coincide</translation>
    </message>
    <message>
        <source>The import part&apos;s radius is not match</source>
        <translation>El radio de la pieza importada no coincide</translation>
    </message>
    <message>
        <source>Normal Axis</source>
        <translation>Eje normal</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Normal On</source>
        <translation>Normalmente abierto</translation>
    </message>
    <message>
        <source>Normal Off</source>
        <translation>Normalmente cerrado</translation>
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
        <translation>Negativo</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positivo</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Final de carrera</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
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
        <translation>Activar seguimiento</translation>
    </message>
    <message>
        <source>Disable Follow</source>
        <translation>Desactivar seguimiento</translation>
    </message>
    <message>
        <source>PRX Serial</source>
        <translation>Puerto serie PRX</translation>
    </message>
    <message>
        <source>PRXCobalt-A</source>
        <translation>PRXCobalt-A</translation>
    </message>
    <message>
        <source>IO</source>
        <translation>E/S</translation>
    </message>
    <message>
        <source>PC Serial</source>
        <translation>Puerto serie del PC</translation>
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
        <translation>Varios</translation>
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
        <translation>Negro</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>No Check</source>
        <translation>Sin comprobación</translation>
    </message>
    <message>
        <source>Rising Edge</source>
        <translation>Flanco de subida</translation>
    </message>
    <message>
        <source>Falling Edge</source>
        <translation>Flanco de bajada</translation>
    </message>
    <message>
        <source>X Axis</source>
        <translation>Eje X</translation>
    </message>
    <message>
        <source>Y Axis</source>
        <translation>Eje Y</translation>
    </message>
    <message>
        <source>Z Axis</source>
        <translation>Eje Z</translation>
    </message>
    <message>
        <source>B Axis</source>
        <translation>Eje B</translation>
    </message>
    <message>
        <source>One Chuck</source>
        <translation>Un mandril</translation>
    </message>
    <message>
        <source>Two Chuck</source>
        <translation>Dos mandriles</translation>
    </message>
    <message>
        <source>Three Chuck Cutter Move</source>
        <translation>Tres mandriles, cabezal móvil</translation>
    </message>
    <message>
        <source>One Chuck Three Axes Auto Feed</source>
        <translation>Un mandril, tres ejes, avance automático</translation>
    </message>
    <message>
        <source>One Chuck Six Axes</source>
        <translation>Un mandril, seis ejes</translation>
    </message>
    <message>
        <source>Two Chuck Middle Chuck Move</source>
        <translation>Dos mandriles, mandril central móvil</translation>
    </message>
    <message>
        <source>Three Chuck Middle Chuck Move</source>
        <translation>Tres mandriles, mandril central móvil</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Eje</translation>
    </message>
    <message>
        <source>Timeout Warning</source>
        <translation>Alarma por tiempo agotado</translation>
    </message>
    <message>
        <source>Timeout Error</source>
        <translation>Error por tiempo agotado</translation>
    </message>
    <message>
        <source>Home Pt</source>
        <translation>Punto de origen</translation>
    </message>
    <message>
        <source>Mark Pt</source>
        <translation>Punto de marca</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fijo</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Flotante</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Arco</translation>
    </message>
    <message>
        <source>Lower Left</source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message>
        <source>Lower Right</source>
        <translation>Abajo a la derecha</translation>
    </message>
    <message>
        <source>Upper Left</source>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message>
        <source>Upper Right</source>
        <translation>Arriba a la derecha</translation>
    </message>
    <message>
        <source>Contour Distance</source>
        <translation>Distancia entre contornos</translation>
    </message>
    <message>
        <source>Contour Offset</source>
        <translation>Desplazar contorno</translation>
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
        <translation>Automático</translation>
    </message>
    <message>
        <source>Normal </source>
        <translation>Normal </translation>
    </message>
    <message>
        <source>L-U-H</source>
        <translation>L-U-H</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Especial</translation>
    </message>
    <message>
        <source>Inner</source>
        <translation>Interior</translation>
    </message>
    <message>
        <source>Outer</source>
        <translation>Exterior</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Trivial</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Circularity Test</source>
        <translation>Prueba de redondez</translation>
    </message>
    <message>
        <source>Rectangular Test</source>
        <translation>Prueba rectangular</translation>
    </message>
    <message>
        <source>Round Tube Wrapping Test</source>
        <translation>Prueba de envoltura en tubo redondo</translation>
    </message>
    <message>
        <source>Y Negative</source>
        <translation>Y negativo</translation>
    </message>
    <message>
        <source>Y Positive</source>
        <translation>Y positivo</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Y1 Axis</source>
        <translation>Eje Y1</translation>
    </message>
    <message>
        <source>B2/Z/V Axis</source>
        <translation>Eje B2/Z/V</translation>
    </message>
    <message>
        <source>B1 Axis</source>
        <translation>Eje B1</translation>
    </message>
    <message>
        <source>B3 Axis</source>
        <translation>Eje B3</translation>
    </message>
    <message>
        <source>Y2 Axis</source>
        <translation>Eje Y2</translation>
    </message>
    <message>
        <source>Y3 Axis</source>
        <translation>Eje Y3</translation>
    </message>
    <message>
        <source>Ext Axis 1</source>
        <translation>Eje de extensión 1</translation>
    </message>
    <message>
        <source>Ext Axis 2</source>
        <translation>Eje de extensión 2</translation>
    </message>
    <message>
        <source>Ext Axis 3</source>
        <translation>Eje de extensión 3</translation>
    </message>
    <message>
        <source>Ext Axis 4</source>
        <translation>Eje de extensión 4</translation>
    </message>
    <message>
        <source>X Direction</source>
        <translation>Dirección X</translation>
    </message>
    <message>
        <source>Y Direction</source>
        <translation>Dirección Y</translation>
    </message>
    <message>
        <source>Angle Direction</source>
        <translation>Dirección angular</translation>
    </message>
    <message>
        <source>Fixed Width</source>
        <translation>Ancho fijo</translation>
    </message>
    <message>
        <source>Fixed Height</source>
        <translation>Alto fijo</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Horario</translation>
    </message>
    <message>
        <source>Anticlockwise</source>
        <translation>Antihorario</translation>
    </message>
    <message>
        <source>Double Drive</source>
        <translation>Doble accionamiento</translation>
    </message>
    <message>
        <source>B1 Axis Single</source>
        <translation>Eje B1 único</translation>
    </message>
    <message>
        <source>B2 Axis Single</source>
        <translation>Eje B2 único</translation>
    </message>
    <message>
        <source>100 ms</source>
        <translation>100 ms</translation>
    </message>
    <message>
        <source>500 ms</source>
        <translation>500 ms</translation>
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
        <translation>Arriba NA, abajo NA</translation>
    </message>
    <message>
        <source>Up NC Down NO</source>
        <translation>Arriba NC, abajo NA</translation>
    </message>
    <message>
        <source>Up NO Down NC</source>
        <translation>Arriba NA, abajo NC</translation>
    </message>
    <message>
        <source>Up NC Down NC</source>
        <translation>Arriba NC, abajo NC</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Test Mode 1</source>
        <translation>Modo de prueba 1</translation>
    </message>
    <message>
        <source>Test Mode 2</source>
        <translation>Modo de prueba 2</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Circle Fix Height Cut</source>
        <translation>Corte a altura fija en tubo redondo</translation>
    </message>
    <message>
        <source>Thin Plates Vibration Restrain</source>
        <translation>Supresión de vibraciones de chapa fina</translation>
    </message>
    <message>
        <source>Thick Plates Vibration Restrain</source>
        <translation>Supresión de vibraciones de chapa gruesa</translation>
    </message>
    <message>
        <source>The file %1 is damaged: %2 values fell back to their defaults. The file as it was found is kept as %3</source>
        <translation>El archivo %1 está dañado: %2 valores volvieron a su valor por defecto. El archivo tal como estaba se guarda como %3</translation>
    </message>
    <message>
        <source>%1 in the file %2: %3 lies outside its range and is set to %4</source>
        <translation>%1 en el archivo %2: %3 está fuera de su rango y se fija en %4</translation>
    </message>
    <message>
        <source>The custom PLC groups of the file %1 can not be read: no custom PLC group is loaded</source>
        <translation>No se pueden leer los grupos PLC personalizados del archivo %1: no se carga ninguno</translation>
    </message>
    <message>
        <source>Custom PLC Info Valid</source>
        <translation>Información PLC personalizada válida</translation>
    </message>
    <message>
        <source>PLC Info Valid</source>
        <translation>Información PLC válida</translation>
    </message>
    <message>
        <source>DI State</source>
        <translation>Estado DI</translation>
    </message>
    <message>
        <source>Fifo Status</source>
        <translation>Estado de Fifo</translation>
    </message>
    <message>
        <source>X Axis Pulse</source>
        <translation>Pulsos del eje X</translation>
    </message>
    <message>
        <source>Y Axis Pulse</source>
        <translation>Pulsos del eje Y</translation>
    </message>
    <message>
        <source>B2 Axis Pulse</source>
        <translation>Pulsos del eje B2</translation>
    </message>
    <message>
        <source>B1 Axis Pulse</source>
        <translation>Pulsos del eje B1</translation>
    </message>
    <message>
        <source>X Axis Encoder</source>
        <translation>Encoder del eje X</translation>
    </message>
    <message>
        <source>Y Axis Encoder</source>
        <translation>Encoder del eje Y</translation>
    </message>
    <message>
        <source>B2 Axis Encoder</source>
        <translation>Encoder del eje B2</translation>
    </message>
    <message>
        <source>B1 Axis Encoder</source>
        <translation>Encoder del eje B1</translation>
    </message>
    <message>
        <source>FPGA Fifo Space</source>
        <translation>Espacio libre en Fifo de FPGA</translation>
    </message>
    <message>
        <source>Fifo Capacity</source>
        <translation>Capacidad de Fifo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>USB Joystick State</source>
        <translation>Estado del joystick USB</translation>
    </message>
    <message>
        <source>X Axis Stop Pulse</source>
        <translation>Pulsos de parada del eje X</translation>
    </message>
    <message>
        <source>Y Axis Stop Pulse</source>
        <translation>Pulsos de parada del eje Y</translation>
    </message>
    <message>
        <source>B2 Axis Stop Pulse</source>
        <translation>Pulsos de parada del eje B2</translation>
    </message>
    <message>
        <source>B1 Axis Stop Pulse</source>
        <translation>Pulsos de parada del eje B1</translation>
    </message>
    <message>
        <source>Encoder Fifo Number</source>
        <translation>Número de Fifo del encoder</translation>
    </message>
    <message>
        <source>DO State</source>
        <translation>Estado DO</translation>
    </message>
    <message>
        <source>Fifo Last Run Cmd</source>
        <translation>Última orden ejecutada de Fifo</translation>
    </message>
    <message>
        <source>Raycus Laser Warning State</source>
        <translation>Estado de alarma del láser Raycus</translation>
    </message>
    <message>
        <source>Fifo Stop Space</source>
        <translation>Espacio de parada de Fifo</translation>
    </message>
    <message>
        <source>X Axis Current Speed</source>
        <translation>Velocidad actual del eje X</translation>
    </message>
    <message>
        <source>Y Axis Current Speed</source>
        <translation>Velocidad actual del eje Y</translation>
    </message>
    <message>
        <source>B2 Axis Current Speed</source>
        <translation>Velocidad actual del eje B2</translation>
    </message>
    <message>
        <source>B1 Axis Current Speed</source>
        <translation>Velocidad actual del eje B1</translation>
    </message>
    <message>
        <source>Flycut Fifo Space</source>
        <translation>Espacio libre en Fifo de corte al vuelo</translation>
    </message>
    <message>
        <source>Flycut Enabled</source>
        <translation>Corte al vuelo activo</translation>
    </message>
    <message>
        <source>Flycut Fifo Capacity</source>
        <translation>Capacidad de Fifo de corte al vuelo</translation>
    </message>
    <message>
        <source>Joystick Address High 4</source>
        <translation>Dirección del joystick, 4 altos</translation>
    </message>
    <message>
        <source>Joystick Address Mid 4</source>
        <translation>Dirección del joystick, 4 medios</translation>
    </message>
    <message>
        <source>Joystick Address Low 4</source>
        <translation>Dirección del joystick, 4 bajos</translation>
    </message>
    <message>
        <source>Joystick Real Time Key</source>
        <translation>Tecla actual del joystick</translation>
    </message>
    <message>
        <source>Joystick Match Key</source>
        <translation>Tecla de emparejamiento del joystick</translation>
    </message>
    <message>
        <source>USB Address High 4</source>
        <translation>Dirección USB, 4 altos</translation>
    </message>
    <message>
        <source>USB Address Low 4</source>
        <translation>Dirección USB, 4 bajos</translation>
    </message>
    <message>
        <source>Current Contour Index</source>
        <translation>Índice del contorno actual</translation>
    </message>
    <message>
        <source>Current Item Index</source>
        <translation>Índice del elemento actual</translation>
    </message>
    <message>
        <source>Fifo Command Flag</source>
        <translation>Indicador de orden de Fifo</translation>
    </message>
    <message>
        <source>DO Output Control</source>
        <translation>Control de salidas DO</translation>
    </message>
    <message>
        <source>DA1 Value</source>
        <translation>Valor DA1</translation>
    </message>
    <message>
        <source>DA2 Value</source>
        <translation>Valor DA2</translation>
    </message>
    <message>
        <source>Z Signal Go Origin Para</source>
        <translation>Parámetro de origen con señal Z</translation>
    </message>
    <message>
        <source>Dual Driver Para</source>
        <translation>Parámetro de doble accionamiento</translation>
    </message>
    <message>
        <source>Dual Driver Tolerance</source>
        <translation>Tolerancia de doble accionamiento</translation>
    </message>
    <message>
        <source>Dual Driver Tolerance Time</source>
        <translation>Tiempo de tolerancia de doble accionamiento</translation>
    </message>
    <message>
        <source>Enable Flag 1 Para</source>
        <translation>Parámetro de habilitación 1</translation>
    </message>
    <message>
        <source>Enable Flag 2 Para</source>
        <translation>Parámetro de habilitación 2</translation>
    </message>
    <message>
        <source>Axis Limit Type Para</source>
        <translation>Parámetro de tipo de final de carrera</translation>
    </message>
    <message>
        <source>X Axis Positive Soft Limit</source>
        <translation>Límite positivo por software del eje X</translation>
    </message>
    <message>
        <source>X Axis Negative Soft Limit</source>
        <translation>Límite negativo por software del eje X</translation>
    </message>
    <message>
        <source>Y Axis Positive Soft Limit</source>
        <translation>Límite positivo por software del eje Y</translation>
    </message>
    <message>
        <source>Y Axis Negative Soft Limit</source>
        <translation>Límite negativo por software del eje Y</translation>
    </message>
    <message>
        <source>B2 Axis Positive Soft Limit</source>
        <translation>Límite positivo por software del eje B2</translation>
    </message>
    <message>
        <source>B2 Axis Negative Soft Limit</source>
        <translation>Límite negativo por software del eje B2</translation>
    </message>
    <message>
        <source>B1 Axis Positive Soft Limit</source>
        <translation>Límite positivo por software del eje B1</translation>
    </message>
    <message>
        <source>B1 Axis Negative Soft Limit</source>
        <translation>Límite negativo por software del eje B1</translation>
    </message>
    <message>
        <source>Servo Enabled Output</source>
        <translation>Salida de habilitación del servo</translation>
    </message>
    <message>
        <source>Emergency Stop DI Port</source>
        <translation>Puerto DI de parada de emergencia</translation>
    </message>
    <message>
        <source>Soft Emergency Stop Flag</source>
        <translation>Indicador de parada de emergencia por software</translation>
    </message>
    <message>
        <source>Safe Stop Dcceleration</source>
        <translation>Deceleración de parada segura</translation>
    </message>
    <message>
        <source>Safe Stop Jerk</source>
        <translation>Sacudida de parada segura</translation>
    </message>
    <message>
        <source>Axis Config Para</source>
        <translation>Parámetro de configuración de ejes</translation>
    </message>
    <message>
        <source>Safe Stop Factor</source>
        <translation>Factor de parada segura</translation>
    </message>
    <message>
        <source>Network Timeout</source>
        <translation>Tiempo límite de red</translation>
    </message>
    <message>
        <source>Network IP Address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Network Subnet Mask</source>
        <translation>Máscara de subred</translation>
    </message>
    <message>
        <source>Network Default Gateway</source>
        <translation>Puerta de enlace predeterminada</translation>
    </message>
    <message>
        <source>Serial Port Baud Rate</source>
        <translation>Velocidad del puerto serie</translation>
    </message>
    <message>
        <source>Laser Type</source>
        <translation>Tipo de láser</translation>
    </message>
    <message>
        <source>DA1 Adjust Value</source>
        <translation>Valor de ajuste DA1</translation>
    </message>
    <message>
        <source>DA2 Adjust Value</source>
        <translation>Valor de ajuste DA2</translation>
    </message>
    <message>
        <source>PWM Output Enabled</source>
        <translation>Salida PWM activa</translation>
    </message>
    <message>
        <source>Flycut Encoder Check Tolerance</source>
        <translation>Tolerancia del encoder en corte al vuelo</translation>
    </message>
    <message>
        <source>AD Adjust Value</source>
        <translation>Valor de ajuste AD</translation>
    </message>
    <message>
        <source>PRXAtlas Hardware Version</source>
        <translation>Versión de hardware PRXAtlas</translation>
    </message>
    <message>
        <source>Joystick Match Address High 4</source>
        <translation>Dirección de emparejamiento, 4 altos</translation>
    </message>
    <message>
        <source>Joystick Match Address Mid 4</source>
        <translation>Dirección de emparejamiento, 4 medios</translation>
    </message>
    <message>
        <source>Joystick Match Address Low 4</source>
        <translation>Dirección de emparejamiento, 4 bajos</translation>
    </message>
    <message>
        <source>HVT Serial Port Baud Rate</source>
        <translation>Velocidad del puerto serie del seguidor</translation>
    </message>
    <message>
        <source>Output In/Out Control Flag</source>
        <translation>Indicador de control interno/externo de salidas</translation>
    </message>
    <message>
        <source>USB Match Address High 4</source>
        <translation>Dirección USB de emparejamiento, 4 altos</translation>
    </message>
    <message>
        <source>USB Match Address Low 4</source>
        <translation>Dirección USB de emparejamiento, 4 bajos</translation>
    </message>
    <message>
        <source>X Axis PC Send Pulse</source>
        <translation>Pulsos enviados por el PC al eje X</translation>
    </message>
    <message>
        <source>Y Axis PC Send Pulse</source>
        <translation>Pulsos enviados por el PC al eje Y</translation>
    </message>
    <message>
        <source>B2 Axis PC Send Pulse</source>
        <translation>Pulsos enviados por el PC al eje B2</translation>
    </message>
    <message>
        <source>B1 Axis PC Send Pulse</source>
        <translation>Pulsos enviados por el PC al eje B1</translation>
    </message>
    <message>
        <source>Fifo Alarm Number</source>
        <translation>Número de alarmas de Fifo</translation>
    </message>
    <message>
        <source>DO Mask</source>
        <translation>Máscara DO</translation>
    </message>
    <message>
        <source>X Axis Pulse Offset</source>
        <translation>Desplazamiento de pulsos del eje X</translation>
    </message>
    <message>
        <source>Y Axis Pulse Offset</source>
        <translation>Desplazamiento de pulsos del eje Y</translation>
    </message>
    <message>
        <source>B2 Axis Pulse Offset</source>
        <translation>Desplazamiento de pulsos del eje B2</translation>
    </message>
    <message>
        <source>B1 Axis Pulse Offset</source>
        <translation>Desplazamiento de pulsos del eje B1</translation>
    </message>
    <message>
        <source>DA Internal Control Flag</source>
        <translation>Indicador de control interno DA</translation>
    </message>
    <message>
        <source>DA Internal Voltage Range</source>
        <translation>Rango de tensión interno DA</translation>
    </message>
    <message>
        <source>RS485 Baud Rate</source>
        <translation>Velocidad RS485</translation>
    </message>
    <message>
        <source>Multi Config Para</source>
        <translation>Parámetro de configuración múltiple</translation>
    </message>
    <message>
        <source>Hardware Update Para</source>
        <translation>Parámetro de actualización de hardware</translation>
    </message>
    <message>
        <source>PWM Enabled Fifo Control Flag</source>
        <translation>Indicador de control Fifo con PWM</translation>
    </message>
    <message>
        <source>Fifo Protocol Version Flag</source>
        <translation>Indicador de versión del protocolo Fifo</translation>
    </message>
    <message>
        <source>DI1 Filter Time</source>
        <translation>Tiempo de filtro DI1</translation>
    </message>
    <message>
        <source>DI2 Filter Time</source>
        <translation>Tiempo de filtro DI2</translation>
    </message>
    <message>
        <source>DI3 Filter Time</source>
        <translation>Tiempo de filtro DI3</translation>
    </message>
    <message>
        <source>DI4 Filter Time</source>
        <translation>Tiempo de filtro DI4</translation>
    </message>
    <message>
        <source>DI5 Filter Time</source>
        <translation>Tiempo de filtro DI5</translation>
    </message>
    <message>
        <source>DI6 Filter Time</source>
        <translation>Tiempo de filtro DI6</translation>
    </message>
    <message>
        <source>DI7 Filter Time</source>
        <translation>Tiempo de filtro DI7</translation>
    </message>
    <message>
        <source>DI8 Filter Time</source>
        <translation>Tiempo de filtro DI8</translation>
    </message>
    <message>
        <source>DI9 Filter Time</source>
        <translation>Tiempo de filtro DI9</translation>
    </message>
    <message>
        <source>DI10 Filter Time</source>
        <translation>Tiempo de filtro DI10</translation>
    </message>
    <message>
        <source>DI11 Filter Time</source>
        <translation>Tiempo de filtro DI11</translation>
    </message>
    <message>
        <source>DI12 Filter Time</source>
        <translation>Tiempo de filtro DI12</translation>
    </message>
    <message>
        <source>DI13 Filter Time</source>
        <translation>Tiempo de filtro DI13</translation>
    </message>
    <message>
        <source>DI14 Filter Time</source>
        <translation>Tiempo de filtro DI14</translation>
    </message>
    <message>
        <source>DI15 Filter Time</source>
        <translation>Tiempo de filtro DI15</translation>
    </message>
    <message>
        <source>DI16 Filter Time</source>
        <translation>Tiempo de filtro DI16</translation>
    </message>
    <message>
        <source>Enable Axis 4 Times Frequency</source>
        <translation>Activar multiplicación x4 del eje</translation>
    </message>
    <message>
        <source>Axis In/Out Control Flag</source>
        <translation>Indicador de control interno/externo de ejes</translation>
    </message>
    <message>
        <source>Edge Seek Flag</source>
        <translation>Indicador de búsqueda de borde</translation>
    </message>
    <message>
        <source>X Axis Edge Seek Position</source>
        <translation>Posición de búsqueda de borde del eje X</translation>
    </message>
    <message>
        <source>Y Axis Edge Seek Position</source>
        <translation>Posición de búsqueda de borde del eje Y</translation>
    </message>
    <message>
        <source>B2 Axis Edge Seek Position</source>
        <translation>Posición de búsqueda de borde del eje B2</translation>
    </message>
    <message>
        <source>B1 Axis Edge Seek Position</source>
        <translation>Posición de búsqueda de borde del eje B1</translation>
    </message>
    <message>
        <source>DA3 Value</source>
        <translation>Valor DA3</translation>
    </message>
    <message>
        <source>Tube Curve Flag</source>
        <translation>Indicador de curva de tubo</translation>
    </message>
    <message>
        <source>DA3 Adjust Value</source>
        <translation>Valor de ajuste DA3</translation>
    </message>
    <message>
        <source>X Axis Z Encoder</source>
        <translation>Encoder Z del eje X</translation>
    </message>
    <message>
        <source>Y Axis Z Encoder</source>
        <translation>Encoder Z del eje Y</translation>
    </message>
    <message>
        <source>Z Axis Z Encoder</source>
        <translation>Encoder Z del eje Z</translation>
    </message>
    <message>
        <source>W Axis Z Encoder</source>
        <translation>Encoder Z del eje W</translation>
    </message>
    <message>
        <source>Edge Seek Data Num</source>
        <translation>Número de datos de búsqueda de borde</translation>
    </message>
    <message>
        <source>A Axis Positive Limit Mapping DI Port</source>
        <translation>Puerto DI del final de carrera positivo A</translation>
    </message>
    <message>
        <source>A Axis Negative Limit Mapping DI Port</source>
        <translation>Puerto DI del final de carrera negativo A</translation>
    </message>
    <message>
        <source>Z Axis Positive Limit Mapping DI Port</source>
        <translation>Puerto DI del final de carrera positivo Z</translation>
    </message>
    <message>
        <source>Z Axis Negative Limit Mapping DI Port</source>
        <translation>Puerto DI del final de carrera negativo Z</translation>
    </message>
    <message>
        <source>Z Axis Origin Mapping DI Port</source>
        <translation>Puerto DI del origen Z</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Reservado</translation>
    </message>
    <message>
        <source>Tube Curve Output</source>
        <translation>Salida de curva de tubo</translation>
    </message>
    <message>
        <source>FPGA Config</source>
        <translation>Configuración FPGA</translation>
    </message>
    <message>
        <source>Weld Seam Seek Result</source>
        <translation>Resultado de búsqueda del cordón</translation>
    </message>
    <message>
        <source>Axis Pulse Position</source>
        <translation>Posición en pulsos del eje</translation>
    </message>
    <message>
        <source>Axis Encoder Position</source>
        <translation>Posición del encoder del eje</translation>
    </message>
    <message>
        <source>Axis Current Speed</source>
        <translation>Velocidad actual del eje</translation>
    </message>
    <message>
        <source>Follow Time</source>
        <translation>Tiempo de seguimiento</translation>
    </message>
    <message>
        <source>Button State</source>
        <translation>Estado de los botones</translation>
    </message>
    <message>
        <source>Follow Error</source>
        <translation>Error de seguimiento</translation>
    </message>
    <message>
        <source>Follow Lib Version</source>
        <translation>Versión de la biblioteca de seguimiento</translation>
    </message>
    <message>
        <source>Servo Position</source>
        <translation>Posición del servo</translation>
    </message>
    <message>
        <source>Real Time Speed</source>
        <translation>Velocidad en tiempo real</translation>
    </message>
    <message>
        <source>Command Position</source>
        <translation>Posición ordenada</translation>
    </message>
    <message>
        <source>DA Output</source>
        <translation>Salida DA</translation>
    </message>
    <message>
        <source>Output Speed</source>
        <translation>Velocidad de salida</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Current Soft Negative Limit</source>
        <translation>Límite negativo por software actual</translation>
    </message>
    <message>
        <source>Curve Fifo Rest Number</source>
        <translation>Resto en Fifo de curvas</translation>
    </message>
    <message>
        <source>Edge Seek Data Number</source>
        <translation>Número de datos de búsqueda de borde</translation>
    </message>
    <message>
        <source>DXF %1 left out, it cannot be drawn: %2</source>
        <translation>DXF: %1 omitido, no se puede dibujar: %2</translation>
    </message>
    <message>
        <source>DXF file refused: %1</source>
        <translation>Archivo DXF rechazado: %1</translation>
    </message>
    <message>
        <source>DXF file could not be parsed: %1</source>
        <translation>No se pudo analizar el archivo DXF: %1</translation>
    </message>
    <message>
        <source>DXF drawing refused: the insert of block &quot;%1&quot; nests inserts deeper than %2 levels</source>
        <translation>Dibujo DXF rechazado: la inserción del bloque &quot;%1&quot; anida más de %2 niveles</translation>
    </message>
    <message>
        <source>DXF drawing refused: the insert of block &quot;%1&quot; would make more than the %2 edges a part can have</source>
        <translation>Dibujo DXF rechazado: la inserción del bloque &quot;%1&quot; superaría las %2 aristas que admite una pieza</translation>
    </message>
    <message>
        <source>The shape reader gave back a damaged answer.</source>
        <translation>El lector de formas devolvió una respuesta dañada.</translation>
    </message>
    <message>
        <source>DXF file could not be read to its end: %1</source>
        <translation>No se pudo leer el archivo DXF hasta el final: %1</translation>
    </message>
    <message>
        <source>DXF file holds nothing to cut: %1</source>
        <translation>El archivo DXF no contiene nada que cortar: %1</translation>
    </message>
    <message>
        <source>DXF file holds a NUL byte on line %1</source>
        <translation>El archivo DXF contiene un byte NUL en la línea %1</translation>
    </message>
    <message>
        <source>DXF file has a line too long to read: line %1</source>
        <translation>El archivo DXF tiene una línea demasiado larga: línea %1</translation>
    </message>
    <message>
        <source>DXF file has a group code that is no number: line %1</source>
        <translation>El archivo DXF tiene un código de grupo que no es un número: línea %1</translation>
    </message>
    <message>
        <source>DXF file states more items than it holds: line %1</source>
        <translation>El archivo DXF declara más elementos de los que contiene: línea %1</translation>
    </message>
    <message>
        <source>DXF file has a bulge before any vertex: line %1</source>
        <translation>El archivo DXF tiene un abombamiento antes de cualquier vértice: línea %1</translation>
    </message>
    <message>
        <source>it does not end with its terminate section</source>
        <translation>no termina con su sección final</translation>
    </message>
    <message>
        <source>its terminate record cannot be read</source>
        <translation>no se puede leer su registro final</translation>
    </message>
    <message>
        <source>its terminate record states %1 records of section %2, the file holds %3</source>
        <translation>su registro final indica %1 registros de la sección %2 y el archivo tiene %3</translation>
    </message>
    <message>
        <source>Can&apos;t read the IGES file %1: %2</source>
        <translation>No se puede leer el archivo IGES %1: %2</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>no se puede abrir</translation>
    </message>
    <message>
        <source>The IGES file %1 is incomplete: %2.</source>
        <translation>El archivo IGES %1 está incompleto: %2.</translation>
    </message>
    <message>
        <source>The IGES file %1 holds no visible shape.</source>
        <translation>El archivo IGES %1 no contiene ninguna forma visible.</translation>
    </message>
    <message>
        <source>the model is %1 mm across, and no machine holds a tube wider than %2 mm.</source>
        <translation>el modelo mide %1 mm de ancho y ninguna máquina sujeta un tubo de más de %2 mm.</translation>
    </message>
    <message>
        <source>Fail to save the IGES file %1</source>
        <translation>No se pudo guardar el archivo IGES %1</translation>
    </message>
    <message>
        <source>The IGES file %1 was refused: %2</source>
        <translation>Archivo IGES %1 rechazado: %2</translation>
    </message>
    <message>
        <source>can&apos;t find the block for insert</source>
        <translation>no se encuentra el bloque de la inserción</translation>
    </message>
    <message>
        <source>scale factor can&apos;t be 0</source>
        <translation>el factor de escala no puede ser 0</translation>
    </message>
    <message>
        <source>block &quot;%1&quot; inserts itself, the insert is left out</source>
        <translation>el bloque &quot;%1&quot; se inserta a sí mismo; se omite la inserción</translation>
    </message>
    <message>
        <source>Plan failed, machine run stopped: %1</source>
        <translation>Falló la planificación, la máquina se detuvo: %1</translation>
    </message>
    <message>
        <source>Web_Server_Mode &quot;%1&quot; is none of none, json and text; no remote command server is started</source>
        <translation>Web_Server_Mode &quot;%1&quot; no es none, json ni text; no se inicia ningún servidor de órdenes remotas</translation>
    </message>
    <message>
        <source>%1 machine console lines were dropped while the console was busy.</source>
        <translation>Se descartaron %1 líneas de la consola de la máquina mientras estaba ocupada.</translation>
    </message>
    <message>
        <source>Relative Move</source>
        <translation>Movimiento relativo</translation>
    </message>
    <message>
        <source>Axis Relative Move</source>
        <translation>Movimiento relativo del eje</translation>
    </message>
    <message>
        <source>Absolute Move</source>
        <translation>Movimiento absoluto</translation>
    </message>
    <message>
        <source>Axis Absolute Move</source>
        <translation>Movimiento absoluto del eje</translation>
    </message>
    <message>
        <source>Go Origin</source>
        <translation>Ir al origen</translation>
    </message>
    <message>
        <source>Axis Go Origin</source>
        <translation>Eje al origen</translation>
    </message>
    <message>
        <source>Wait Move Done</source>
        <translation>Esperar fin del movimiento</translation>
    </message>
    <message>
        <source>Axis Wait Move Done</source>
        <translation>Esperar fin del movimiento del eje</translation>
    </message>
    <message>
        <source>Return Center</source>
        <translation>Volver al centro</translation>
    </message>
    <message>
        <source>Return Mark Pt</source>
        <translation>Volver al punto de marca</translation>
    </message>
    <message>
        <source>Change Axis</source>
        <translation>Cambiar eje</translation>
    </message>
    <message>
        <source>Change Enable Axis</source>
        <translation>Cambiar eje habilitado</translation>
    </message>
    <message>
        <source>Open DO</source>
        <translation>Activar DO</translation>
    </message>
    <message>
        <source>Close DO</source>
        <translation>Desactivar DO</translation>
    </message>
    <message>
        <source>Wait DI On</source>
        <translation>Esperar DI activa</translation>
    </message>
    <message>
        <source>Open DA</source>
        <translation>Activar DA</translation>
    </message>
    <message>
        <source>Close DA</source>
        <translation>Desactivar DA</translation>
    </message>
    <message>
        <source>Open Gas</source>
        <translation>Abrir gas</translation>
    </message>
    <message>
        <source>Close Gas</source>
        <translation>Cerrar gas</translation>
    </message>
    <message>
        <source>Follow to</source>
        <translation>Seguir hasta</translation>
    </message>
    <message>
        <source>ZF Follow to</source>
        <translation>ZF sigue hasta</translation>
    </message>
    <message>
        <source>Wait Follow Done</source>
        <translation>Esperar fin del seguimiento</translation>
    </message>
    <message>
        <source>Wait ZF Follow Done</source>
        <translation>Esperar fin del seguimiento ZF</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>ZF Move Up</source>
        <translation>ZF subir</translation>
    </message>
    <message>
        <source>ZF Absolute Move</source>
        <translation>Movimiento absoluto ZF</translation>
    </message>
    <message>
        <source>Wait ZF Move Done</source>
        <translation>Esperar fin del movimiento ZF</translation>
    </message>
    <message>
        <source>Open Laser Gate</source>
        <translation>Abrir obturador láser</translation>
    </message>
    <message>
        <source>Close Laser Gate</source>
        <translation>Cerrar obturador láser</translation>
    </message>
    <message>
        <source>Set Peak Power</source>
        <translation>Fijar potencia de pico</translation>
    </message>
    <message>
        <source>Set Laser On</source>
        <translation>Encender láser</translation>
    </message>
    <message>
        <source>Set Laser Off</source>
        <translation>Apagar láser</translation>
    </message>
    <message>
        <source>Clamp On</source>
        <translation>Sujetar</translation>
    </message>
    <message>
        <source>Chuck Clamp On</source>
        <translation>Sujetar mandril</translation>
    </message>
    <message>
        <source>Wait Clamp Done</source>
        <translation>Esperar fin de sujeción</translation>
    </message>
    <message>
        <source>Wait Chuck Clamp Done</source>
        <translation>Esperar fin de sujeción del mandril</translation>
    </message>
    <message>
        <source>Loose Off</source>
        <translation>Soltar</translation>
    </message>
    <message>
        <source>Chuck Loose Off</source>
        <translation>Soltar mandril</translation>
    </message>
    <message>
        <source>Wait Loose Done</source>
        <translation>Esperar fin de liberación</translation>
    </message>
    <message>
        <source>Wait Chuck Loose Done</source>
        <translation>Esperar fin de liberación del mandril</translation>
    </message>
    <message>
        <source>Lift Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Holder Lift Up</source>
        <translation>Subir soporte</translation>
    </message>
    <message>
        <source>Wait Up Done</source>
        <translation>Esperar fin de subida</translation>
    </message>
    <message>
        <source>Wait Holder Lift Up Done</source>
        <translation>Esperar subida del soporte</translation>
    </message>
    <message>
        <source>Lay Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Holder Lay Down</source>
        <translation>Bajar soporte</translation>
    </message>
    <message>
        <source>Wait Down Done</source>
        <translation>Esperar fin de bajada</translation>
    </message>
    <message>
        <source>Wait Holder Lay Down Done</source>
        <translation>Esperar bajada del soporte</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Retardo</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Bucle</translation>
    </message>
    <message>
        <source>Start Loop</source>
        <translation>Iniciar bucle</translation>
    </message>
    <message>
        <source>Resume Process</source>
        <translation>Reanudar proceso</translation>
    </message>
    <message>
        <source>Enable %1 Axis</source>
        <translation>Habilitar eje %1</translation>
    </message>
    <message>
        <source>Wait Enable %1 Axis Done</source>
        <translation>Esperar habilitación del eje %1</translation>
    </message>
    <message>
        <source>%1 Axis Go Origin</source>
        <translation>Eje %1 ir al origen</translation>
    </message>
    <message>
        <source>Wait %1 Axis Go Origin Done</source>
        <translation>Esperar a que el eje %1 llegue al origen</translation>
    </message>
    <message>
        <source>Resume Fifo(%1)</source>
        <translation>Reanudar Fifo(%1)</translation>
    </message>
    <message>
        <source>Afer Main Chuck Loose, Y1 Axis Move To Feed Tube Offset Position %1</source>
        <translation>Tras soltar el mandril principal, Y1 va a la posición de avance %1</translation>
    </message>
    <message>
        <source>Wait Y1 Axis Move Done</source>
        <translation>Esperar fin del movimiento del eje Y1</translation>
    </message>
    <message>
        <source>Return to Rotate Center B </source>
        <translation>Volver B al centro de rotación </translation>
    </message>
    <message>
        <source>Return to Rotate Center B Done</source>
        <translation>B volvió al centro de rotación</translation>
    </message>
    <message>
        <source>Return to Axis B Position Before Feed Tube </source>
        <translation>Volver el eje B a su posición antes del avance </translation>
    </message>
    <message>
        <source>Return to Axis B Position Before Feed Tube Done</source>
        <translation>Eje B en su posición antes del avance</translation>
    </message>
    <message>
        <source>Wait Main Chuck Loose Done</source>
        <translation>Esperar liberación del mandril principal</translation>
    </message>
    <message>
        <source>VM</source>
        <translation>Máquina virtual</translation>
    </message>
    <message>
        <source>Axis Motion</source>
        <translation>Movimiento de ejes</translation>
    </message>
    <message>
        <source>Z-Follower</source>
        <translation>Seguidor Z</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Enfoque automático</translation>
    </message>
    <message>
        <source>Extend Card</source>
        <translation>Tarjeta de extensión</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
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
        <translation>DA</translation>
    </message>
    <message>
        <source>Chuck</source>
        <translation>Mandril</translation>
    </message>
    <message>
        <source>Holder</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>Logic</source>
        <translation>Lógica</translation>
    </message>
    <message>
        <source>Auxiliary Function</source>
        <translation>Función auxiliar</translation>
    </message>
    <message>
        <source>Action Command Process Failed, RtVal Is %1</source>
        <translation>Falló la orden de acción, valor devuelto %1</translation>
    </message>
    <message>
        <source>Interp PLC Command Process Timeout</source>
        <translation>Se agotó el tiempo de la orden PLC de interpolación</translation>
    </message>
    <message>
        <source>Interp PLC Command Process Failed, RtVal Is %1</source>
        <translation>Falló la orden PLC de interpolación, valor devuelto %1</translation>
    </message>
    <message>
        <source>Standard Cut</source>
        <translation>Corte estándar</translation>
    </message>
    <message>
        <source>Pierce</source>
        <translation>Perforación</translation>
    </message>
    <message>
        <source>Standard Close</source>
        <translation>Cierre estándar</translation>
    </message>
    <message>
        <source>Find Follow Position</source>
        <translation>Buscar posición de seguimiento</translation>
    </message>
    <message>
        <source>Find Adjust Z Position</source>
        <translation>Buscar posición de ajuste Z</translation>
    </message>
    <message>
        <source>Z Move To Safe Position</source>
        <translation>Z a posición segura</translation>
    </message>
    <message>
        <source>Resume Interp</source>
        <translation>Reanudar interpolación</translation>
    </message>
    <message>
        <source>Edge Cut</source>
        <translation>Corte de borde</translation>
    </message>
    <message>
        <source>Standard End</source>
        <translation>Fin estándar</translation>
    </message>
    <message>
        <source>Feed Init</source>
        <translation>Inicio del avance</translation>
    </message>
    <message>
        <source>Feed Tube</source>
        <translation>Avance de tubo</translation>
    </message>
    <message>
        <source>Tube Cut Forward</source>
        <translation>Avance de corte del tubo</translation>
    </message>
    <message>
        <source>Tail Axis Change</source>
        <translation>Cambio de eje de cola</translation>
    </message>
    <message>
        <source>Normal Axis Change</source>
        <translation>Cambio de eje normal</translation>
    </message>
    <message>
        <source>Tube Flip Action Start</source>
        <translation>Inicio del volteo del tubo</translation>
    </message>
    <message>
        <source>Tube Flip Action End</source>
        <translation>Fin del volteo del tubo</translation>
    </message>
    <message>
        <source>Input value is not between (%1 - %2)</source>
        <translation>El valor no está entre (%1 - %2)</translation>
    </message>
    <message>
        <source>Square Tube Chamfer Set: %1</source>
        <translation>Chaflán del tubo cuadrado: %1</translation>
    </message>
    <message>
        <source>After ZF Move To Safe Position Output</source>
        <translation>Salida tras mover ZF a posición segura</translation>
    </message>
    <message>
        <source>Dust Extraction DO</source>
        <translation>DO de extracción de polvo</translation>
    </message>
    <message>
        <source>Holder Main Valve</source>
        <translation>Válvula principal de soportes</translation>
    </message>
    <message>
        <source>%1 Axis Change Low Bit</source>
        <translation>Cambio de eje %1, bit bajo</translation>
    </message>
    <message>
        <source>%1 Axis Change High Bit</source>
        <translation>Cambio de eje %1, bit alto</translation>
    </message>
    <message>
        <source>Tube Offloader %1</source>
        <translation>Descargador %1</translation>
    </message>
    <message>
        <source>Holder %1 Lay Down</source>
        <translation>Bajar soporte %1</translation>
    </message>
    <message>
        <source>Holder %1 Lay Down Done</source>
        <translation>Soporte %1 abajo</translation>
    </message>
    <message>
        <source>Holder %1 Lift Up</source>
        <translation>Subir soporte %1</translation>
    </message>
    <message>
        <source>Holder %1 Lift Up Done</source>
        <translation>Soporte %1 arriba</translation>
    </message>
    <message>
        <source>%1 Clamp</source>
        <translation>Sujetar %1</translation>
    </message>
    <message>
        <source>%1 Clamp Done</source>
        <translation>%1 sujeto</translation>
    </message>
    <message>
        <source>%1 Loose</source>
        <translation>Soltar %1</translation>
    </message>
    <message>
        <source>%1 Loose Done</source>
        <translation>%1 suelto</translation>
    </message>
    <message>
        <source>%1 Axis Enable Check</source>
        <translation>Control de habilitación del eje %1</translation>
    </message>
    <message>
        <source>Allow Holder Auto Lift Up</source>
        <translation>Permitir subida automática de soportes</translation>
    </message>
    <message>
        <source>ZF Curve Output</source>
        <translation>Salida de curva ZF</translation>
    </message>
    <message>
        <source>Follow Done Control</source>
        <translation>Control de seguimiento listo</translation>
    </message>
    <message>
        <source>ZF Edge Seek Jog Output</source>
        <translation>Salida manual de búsqueda de borde ZF</translation>
    </message>
    <message>
        <source>ZF Edge Seek Input</source>
        <translation>Entrada de búsqueda de borde ZF</translation>
    </message>
    <message>
        <source>After Switch Normal Mode Done</source>
        <translation>Tras pasar a modo normal</translation>
    </message>
    <message>
        <source>After Switch Tail Mode Done</source>
        <translation>Tras pasar a modo cola</translation>
    </message>
    <message>
        <source>Press Tube Gas Cylinder %1</source>
        <translation>Cilindro prensatubos %1</translation>
    </message>
    <message>
        <source>Clear Dust</source>
        <translation>Limpieza de polvo</translation>
    </message>
    <message>
        <source>Load Tube Output %1</source>
        <translation>Salida de carga de tubo %1</translation>
    </message>
    <message>
        <source>After Load Tube Done Output</source>
        <translation>Salida tras la carga</translation>
    </message>
    <message>
        <source>Load Tube Sensor %1</source>
        <translation>Sensor de carga de tubo %1</translation>
    </message>
    <message>
        <source>Block Tube Sensor</source>
        <translation>Sensor de tope de tubo</translation>
    </message>
    <message>
        <source>Cut Tube Head Check</source>
        <translation>Control del corte de la cabeza del tubo</translation>
    </message>
    <message>
        <source>Feed Tube Stop Sensor</source>
        <translation>Sensor de parada de avance</translation>
    </message>
    <message>
        <source>A Axis Pos Limit Mapping</source>
        <translation>Final de carrera positivo del eje A</translation>
    </message>
    <message>
        <source>A Axis Neg Limit Mapping</source>
        <translation>Final de carrera negativo del eje A</translation>
    </message>
    <message>
        <source>Z Axis Pos Limit Mapping</source>
        <translation>Final de carrera positivo del eje Z</translation>
    </message>
    <message>
        <source>Z Axis Neg Limit Mapping</source>
        <translation>Final de carrera negativo del eje Z</translation>
    </message>
    <message>
        <source>Z Axis Origin Mapping</source>
        <translation>Origen del eje Z</translation>
    </message>
    <message>
        <source>ini files (*.ini)</source>
        <translation>Archivos ini (*.ini)</translation>
    </message>
    <message>
        <source>Save current changed parameters?</source>
        <translation>¿Guardar los parámetros modificados?</translation>
    </message>
    <message>
        <source>The current parameters will be overwritten, continue?</source>
        <translation>Se sobrescribirán los parámetros actuales. ¿Continuar?</translation>
    </message>
    <message>
        <source>X: %1 
Y: %2</source>
        <translation>X: %1 
Y: %2</translation>
    </message>
    <message>
        <source>Do you want to delete the select row?</source>
        <translation>¿Desea borrar la fila seleccionada?</translation>
    </message>
    <message>
        <source>Do you want to clear the table?</source>
        <translation>¿Desea vaciar la tabla?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>DXF entities not imported: %1 (%2)</source>
        <translation>Entidades DXF no importadas: %1 (%2)</translation>
    </message>
    <message>
        <source>DXF entities not imported: %1 (off the drawing&apos;s plane: %2)</source>
        <translation>Entidades DXF no importadas: %1 (fuera del plano del dibujo: %2)</translation>
    </message>
    <message>
        <source>DXF entities not imported: %1 (%2; off the drawing&apos;s plane: %3)</source>
        <translation>Entidades DXF no importadas: %1 (%2; fuera del plano del dibujo: %3)</translation>
    </message>
    <message>
        <source>The shape in the IGES file %1 could not be read.</source>
        <translation>No se pudo leer la forma del archivo IGES %1.</translation>
    </message>
    <message>
        <source>The IGES file %1 holds no solid or surface.</source>
        <translation>El archivo IGES %1 no contiene ningún sólido ni superficie.</translation>
    </message>
    <message>
        <source>The part in the IGES file %1 is not a tube.</source>
        <translation>La pieza del archivo IGES %1 no es un tubo.</translation>
    </message>
    <message>
        <source>The part in the IGES file %1 has no wall thickness: it is a bare surface, not a tube.</source>
        <translation>La pieza del archivo IGES %1 no tiene espesor de pared: es una superficie sola, no un tubo.</translation>
    </message>
    <message>
        <source>No contour can be made of the drawing %1.</source>
        <translation>No se puede formar ningún contorno con el dibujo %1.</translation>
    </message>
    <message>
        <source>DXF drawing refused: the insert of block &quot;%1&quot; would place more than the %2 entities a part can have</source>
        <translation>Dibujo DXF rechazado: la inserción del bloque &quot;%1&quot; colocaría más de las %2 entidades que admite una pieza</translation>
    </message>
    <message>
        <source>Kerf offset failed: the offset pieces do not meet near (%1, %2, %3)</source>
        <translation>Falló la compensación de sangría: los tramos compensados no se unen cerca de (%1, %2, %3)</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>pulse/mm</source>
        <translation>pulse/mm</translation>
    </message>
    <message>
        <source>us</source>
        <translation>us</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>°/s2</source>
        <translation>°/s2</translation>
    </message>
    <message>
        <source>mm/s3</source>
        <translation>mm/s3</translation>
    </message>
    <message>
        <source>°/s3</source>
        <translation>°/s3</translation>
    </message>
    <message>
        <source>Bit</source>
        <translation>Bit</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>g/cm3</source>
        <translation>g/cm3</translation>
    </message>
    <message>
        <source>Bit/mm</source>
        <translation>Bit/mm</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>mm(°)</source>
        <translation>mm(°)</translation>
    </message>
    <message>
        <source>mm/s(°/s)</source>
        <translation>mm/s(°/s)</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
</context>
<context>
    <name>RecoveryManager</name>
    <message>
        <source>The backup folder %1 bears the highest number there is, this run can not be recovered</source>
        <translation>La carpeta de copia %1 tiene el número más alto posible; esta marcha no se podrá recuperar</translation>
    </message>
    <message>
        <source>The backup folder %1 could not be created, this run can not be recovered</source>
        <translation>No se pudo crear la carpeta de copia %1; esta marcha no se podrá recuperar</translation>
    </message>
    <message>
        <source>The old backup folder %1 could not be removed</source>
        <translation>No se pudo borrar la carpeta de copia antigua %1</translation>
    </message>
    <message>
        <source>The backup copy of the document could not be written: %1</source>
        <translation>No se pudo escribir la copia del documento: %1</translation>
    </message>
    <message>
        <source>The backup file %1 could not be written</source>
        <translation>No se pudo escribir el archivo de copia %1</translation>
    </message>
    <message>
        <source>The backup state file %1 could not be written</source>
        <translation>No se pudo escribir el archivo de estado %1</translation>
    </message>
    <message>
        <source>The recent file is not exist, can not recovery</source>
        <translation>El último archivo no existe; no se puede recuperar</translation>
    </message>
    <message>
        <source>The recent file &quot;%1&quot; is not in the backup folder, can not recovery</source>
        <translation>El último archivo &quot;%1&quot; no está en la carpeta de copia; no se puede recuperar</translation>
    </message>
    <message>
        <source>The recent file %1 could not be opened: %2</source>
        <translation>No se pudo abrir el último archivo %1: %2</translation>
    </message>
    <message>
        <source>The lock file %1 of an ended run could not be removed</source>
        <translation>No se pudo borrar el archivo de bloqueo %1 de una marcha terminada</translation>
    </message>
    <message>
        <source>No state file of the backup folder %1 is whole, the process can not be recovered</source>
        <translation>Ningún archivo de estado de la carpeta %1 está completo; el proceso no se puede recuperar</translation>
    </message>
</context>
<context>
    <name>RemoteCommandGate</name>
    <message>
        <source>%1: command %2 refused while a dialog is open</source>
        <translation>%1: orden %2 rechazada mientras hay un diálogo abierto</translation>
    </message>
</context>
<context>
    <name>RemoteProjectPath</name>
    <message>
        <source>JSON command server: %1 refused, &quot;%2&quot; is no file of the project folder %3</source>
        <translation>Servidor de órdenes JSON: %1 rechazado, &quot;%2&quot; no es un archivo de la carpeta del proyecto %3</translation>
    </message>
</context>
<context>
    <name>RemoteValues</name>
    <message>
        <source>JSON command server: %1 refused, &quot;%2&quot; %3 is outside the range of %4</source>
        <translation>Servidor de órdenes JSON: %1 rechazado, &quot;%2&quot; %3 está fuera del rango de %4</translation>
    </message>
    <message>
        <source>JSON command server: %1 refused, &quot;%2&quot; has no range</source>
        <translation>Servidor de órdenes JSON: %1 rechazado, &quot;%2&quot; no tiene rango</translation>
    </message>
    <message>
        <source>JSON command server: %1 refused, &quot;%2&quot; %3 is outside %4 to %5</source>
        <translation>Servidor de órdenes JSON: %1 rechazado, &quot;%2&quot; %3 está fuera de %4 a %5</translation>
    </message>
</context>
<context>
    <name>SeekTubeHeadDlg</name>
    <message>
        <source>Please confirm the laser header is on top of the tube</source>
        <translation>Confirme que el cabezal láser está encima del tubo</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>Borrar datos</translation>
    </message>
    <message>
        <source>Start Seek</source>
        <translation>Iniciar búsqueda</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No Valid Data</source>
        <translation>Sin datos válidos</translation>
    </message>
    <message>
        <source>Tube Head: %1</source>
        <translation>Cabeza del tubo: %1</translation>
    </message>
</context>
<context>
    <name>SeekWeldSeamDlg</name>
    <message>
        <source>Start Seek Seam</source>
        <translation>Iniciar búsqueda del cordón</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ServerHelper</name>
    <message>
        <source>Remote command server</source>
        <translation>Servidor de órdenes remotas</translation>
    </message>
    <message>
        <source>The remote command server cannot listen on %1: %2; it tries again</source>
        <translation>El servidor de órdenes remotas no puede escuchar en %1: %2; lo intentará de nuevo</translation>
    </message>
    <message>
        <source>The remote command server listens on %1</source>
        <translation>El servidor de órdenes remotas escucha en %1</translation>
    </message>
    <message>
        <source>no peer authentication</source>
        <translation>sin autenticación del equipo remoto</translation>
    </message>
</context>
<context>
    <name>TQModbusServer</name>
    <message>
        <source>Modbus TCP server: %1 clients are connected; %2 is closed</source>
        <translation>Servidor Modbus TCP: %1 clientes conectados; %2 se cierra</translation>
    </message>
    <message>
        <source>frame length %1 is outside %2 to %3</source>
        <translation>la longitud de trama %1 está fuera de %2 a %3</translation>
    </message>
    <message>
        <source>Modbus TCP server: client %1 closed: %2</source>
        <translation>Servidor Modbus TCP: cliente %1 cerrado: %2</translation>
    </message>
    <message>
        <source>a frame was incomplete for %1 s</source>
        <translation>una trama quedó incompleta durante %1 s</translation>
    </message>
    <message>
        <source>Modbus TCP server: a command was refused while a dialog is open</source>
        <translation>Servidor Modbus TCP: se rechazó una orden mientras hay un diálogo abierto</translation>
    </message>
</context>
<context>
    <name>TrajectoryErrorDeterminationDlg</name>
    <message>
        <source>Please set trajectory error determination parameters</source>
        <translation>Indique los parámetros de medida del error de trayectoria</translation>
    </message>
    <message>
        <source>Generate Trajectory</source>
        <translation>Generar trayectoria</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Medir</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Start Determination</source>
        <translation>Iniciar medida</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The radius of the circle cannot be less than 1mm</source>
        <translation>El radio del círculo no puede ser menor de 1mm</translation>
    </message>
    <message>
        <source>The chamfer radius cannot be less than 1mm</source>
        <translation>El radio del chaflán no puede ser menor de 1mm</translation>
    </message>
    <message>
        <source>The width and height of the rectangle must be greater than twice the chamfer radius</source>
        <translation>El ancho y el alto del rectángulo deben superar el doble del radio del chaflán</translation>
    </message>
    <message>
        <source>The radius of the enclosing circle cannot be greater than the radius of the circular tube</source>
        <translation>El radio del círculo envolvente no puede superar el radio del tubo redondo</translation>
    </message>
</context>
<context>
    <name>VisionCalibDlg</name>
    <message>
        <source>Mark Pt</source>
        <translation>Punto de marca</translation>
    </message>
    <message>
        <source>Camera Pt</source>
        <translation>Punto de cámara</translation>
    </message>
    <message>
        <source>Mark Cross</source>
        <translation>Cruz de marca</translation>
    </message>
    <message>
        <source>Get Cur Pos</source>
        <translation>Tomar posición actual</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>VorlanMainWindow</name>
    <message>
        <source>Current Pos</source>
        <translation>Posición actual</translation>
    </message>
    <message>
        <source>Fifo: 0</source>
        <translation>Fifo: 0</translation>
    </message>
    <message>
        <source>START</source>
        <translation>INICIO</translation>
    </message>
    <message>
        <source>DRAW</source>
        <translation>DIBUJO</translation>
    </message>
    <message>
        <source>CRAFT</source>
        <translation>PROCESO</translation>
    </message>
    <message>
        <source>ADV</source>
        <translation>AVANZ.</translation>
    </message>
    <message>
        <source>DYNAMICS</source>
        <translation>DINÁMICA</translation>
    </message>
    <message>
        <source>NEST</source>
        <translation>ANIDADO</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>PartList</source>
        <translation>Lista de piezas</translation>
    </message>
    <message>
        <source>PRX</source>
        <translation>PRX</translation>
    </message>
    <message>
        <source>HVT</source>
        <translation>Seguidor de altura</translation>
    </message>
    <message>
        <source>ECH</source>
        <translation>ECH</translation>
    </message>
    <message>
        <source>Chuck Holder</source>
        <translation>Mandril/soporte</translation>
    </message>
    <message>
        <source>EXT</source>
        <translation>EXT.</translation>
    </message>
    <message>
        <source>Ext Card</source>
        <translation>Tarjeta de extensión</translation>
    </message>
    <message>
        <source>Process Number:  0</source>
        <translation>Número de procesos:  0</translation>
    </message>
    <message>
        <source>Circular Process Number:  0</source>
        <translation>Ciclos de proceso:  0</translation>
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
        <translation>Vista de proceso</translation>
    </message>
    <message>
        <source>3D View</source>
        <translation>Vista 3D</translation>
    </message>
    <message>
        <source>Contour View</source>
        <translation>Vista de contornos</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>Vista superior</translation>
    </message>
    <message>
        <source>Bottom View</source>
        <translation>Vista inferior</translation>
    </message>
    <message>
        <source>Front View</source>
        <translation>Vista frontal</translation>
    </message>
    <message>
        <source>Back View</source>
        <translation>Vista posterior</translation>
    </message>
    <message>
        <source>Left View</source>
        <translation>Vista izquierda</translation>
    </message>
    <message>
        <source>Right View</source>
        <translation>Vista derecha</translation>
    </message>
    <message>
        <source>SouthWest View</source>
        <translation>Vista suroeste</translation>
    </message>
    <message>
        <source>NorthEast View</source>
        <translation>Vista noreste</translation>
    </message>
    <message>
        <source>SouthEast View</source>
        <translation>Vista sureste</translation>
    </message>
    <message>
        <source>NorthWest View</source>
        <translation>Vista noroeste</translation>
    </message>
</context>
<context>
    <name>WorkPartTimeEstimater</name>
    <message>
        <source>%1: Estimate Time: %2 s</source>
        <translation>%1: tiempo estimado: %2 s</translation>
    </message>
    <message>
        <source>Time Estimate Error: %1</source>
        <translation>Error de estimación de tiempo: %1</translation>
    </message>
    <message>
        <source>Time Estimate Error: UnKnow error</source>
        <translation>Error de estimación de tiempo: error desconocido</translation>
    </message>
</context>
<context>
    <name>WorkPlanner</name>
    <message>
        <source>curWorkPartID: %1</source>
        <translation>Pieza actual (ID): %1</translation>
    </message>
    <message>
        <source>Plan use time: %1 ms</source>
        <translation>Tiempo de planificación: %1 ms</translation>
    </message>
    <message>
        <source>Unknow error.</source>
        <translation>Error desconocido.</translation>
    </message>
</context>
</TS>
