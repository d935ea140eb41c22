<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CharactersTab</name>
    <message>
        <source>Filter glyph, U+code, or name</source>
        <translation>Filtrar por glifo, U+código o nombre</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Celda</translation>
    </message>
    <message>
        <source>Cell size (dp) — Scroll with Ctrl+Wheel on the grid</source>
        <translation>Tamaño de celda (dp) — Cámbielo con Ctrl+rueda sobre la cuadrícula</translation>
    </message>
    <message>
        <source>Cell size (dp) — Scroll with Ctrl+Wheel on the grid, double-click to reset</source>
        <translation>Tamaño de celda (dp) — Cámbielo con Ctrl+rueda sobre la cuadrícula; doble clic para restablecerlo</translation>
    </message>
    <message>
        <source>Double-click to reset cell size to %1 dp</source>
        <translation>Doble clic para restablecer el tamaño de celda a %1 dp</translation>
    </message>
    <message>
        <source>No matching characters</source>
        <translation>No hay caracteres coincidentes</translation>
    </message>
    <message>
        <source>Clear the filter or switch Unicode block</source>
        <translation>Borre el filtro o cambie de bloque Unicode</translation>
    </message>
    <message>
        <source>No characters in font</source>
        <translation>La fuente no contiene caracteres</translation>
    </message>
    <message>
        <source>Clear Filter</source>
        <translation>Borrar filtro</translation>
    </message>
    <message>
        <source>Copy Char</source>
        <translation>Copiar carácter</translation>
    </message>
    <message>
        <source>Send to Text →</source>
        <translation>Enviar al texto →</translation>
    </message>
    <message>
        <source>Inspect →</source>
        <translation>Inspeccionar →</translation>
    </message>
    <message>
        <source>Actions ▾</source>
        <translation>Acciones ▾</translation>
    </message>
    <message>
        <source>Copied '%1' (%2)</source>
        <translation>Copiado «%1» (%2)</translation>
    </message>
    <message>
        <source>Copied '%1'</source>
        <translation>Copiado «%1»</translation>
    </message>
    <message>
        <source>Click or use arrow keys to select · Enter or double-click to inspect</source>
        <translation>Haga clic o use las flechas para seleccionar · Intro o doble clic para inspeccionar</translation>
    </message>
    <message>
        <source>Click to copy "%1"</source>
        <translation>Haga clic para copiar «%1»</translation>
    </message>
    <message>
        <source>"%1" — click to copy</source>
        <translation>«%1» — haga clic para copiar</translation>
    </message>
</context>
<context>
    <name>FontPreviewEdit</name>
    <message>
        <source>Pasted text was truncated to %1 characters</source>
        <translation>El texto pegado se ha recortado a %1 caracteres</translation>
    </message>
</context>
<context>
    <name>FontWidget</name>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Waterfall</source>
        <translation>Cascada</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Muestra</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Caracteres</translation>
    </message>
    <message>
        <source>Glyph Inspector</source>
        <translation>Inspector de glifos</translation>
    </message>
    <message>
        <source>Glyph Inspector - %1</source>
        <translation>Inspector de glifos - %1</translation>
    </message>
    <message>
        <source>Typography</source>
        <translation>Tipografía</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Contraer</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Expandir</translation>
    </message>
    <message>
        <source>Copy as Image</source>
        <translation>Copiar como imagen</translation>
    </message>
    <message>
        <source>Save as SVG</source>
        <translation>Guardar como SVG</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Ventana principal</translation>
    </message>
    <message>
        <source>Font family</source>
        <translation>Familia tipográfica</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Point size</source>
        <translation>Cuerpo</translation>
    </message>
</context>
<context>
    <name>GlyphInspectorWidget</name>
    <message>
        <source>Baseline</source>
        <translation>Línea base</translation>
    </message>
    <message>
        <source>Ascent</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Descent</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>Cap</source>
        <translation>Mayúsculas</translation>
    </message>
    <message>
        <source>x-Height</source>
        <translation>Altura x</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Strike</source>
        <translation>Tachado</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Avance</translation>
    </message>
    <message>
        <source>Bearings</source>
        <translation>Márgenes</translation>
    </message>
    <message>
        <source>BBox</source>
        <translation>Caja</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Baseline (y = 0) — Horizontal reference line glyphs sit on</source>
        <translation>Línea base (y = 0) — Línea de referencia horizontal sobre la que se apoyan los glifos</translation>
    </message>
    <message>
        <source>Ascent — Maximum height above baseline for font glyphs</source>
        <translation>Ascendente — Altura máxima de los glifos de la fuente sobre la línea base</translation>
    </message>
    <message>
        <source>Descent — Maximum depth below baseline for descenders</source>
        <translation>Descendente — Profundidad máxima de los trazos descendentes bajo la línea base</translation>
    </message>
    <message>
        <source>Cap Height — Height of flat uppercase letters above baseline</source>
        <translation>Altura de mayúsculas — Altura de las mayúsculas planas sobre la línea base</translation>
    </message>
    <message>
        <source>x-Height — Height of lowercase letters (such as 'x')</source>
        <translation>Altura x — Altura de las minúsculas (como la «x»)</translation>
    </message>
    <message>
        <source>Underline — Text underline position and thickness</source>
        <translation>Subrayado — Posición y grosor del subrayado del texto</translation>
    </message>
    <message>
        <source>Strikeout — Strikethrough position and thickness</source>
        <translation>Tachado — Posición y grosor de la línea de tachado</translation>
    </message>
    <message>
        <source>Advance Width — Origin and horizontal advance to the next glyph</source>
        <translation>Ancho de avance — Origen y avance horizontal hasta el siguiente glifo</translation>
    </message>
    <message>
        <source>Side Bearings (LSB / RSB) — Space between glyph edges and advance box</source>
        <translation>Márgenes laterales (LSB / RSB) — Espacio entre los bordes del glifo y la caja de avance</translation>
    </message>
    <message>
        <source>Bounding Box — Tight rectangle enclosing the drawn glyph outline</source>
        <translation>Caja delimitadora — Rectángulo ajustado que encierra el contorno dibujado del glifo</translation>
    </message>
    <message>
        <source>Center Axis — Vertical midpoint of the preview canvas</source>
        <translation>Eje central — Línea vertical que marca el centro del lienzo de vista previa</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Outline Control Points — On-curve nodes, Bezier handles, and tangents</source>
        <translation>Puntos de control del contorno — Nodos sobre la curva, manejadores Bézier y tangentes</translation>
    </message>
    <message>
        <source>Select a character from the Characters tab</source>
        <translation>Seleccione un carácter en la pestaña Caracteres</translation>
    </message>
    <message>
        <source>Unicode Information</source>
        <translation>Información Unicode</translation>
    </message>
    <message>
        <source>Code Point:</source>
        <translation>Punto de código:</translation>
    </message>
    <message>
        <source>Decimal:</source>
        <translation>Decimal:</translation>
    </message>
    <message>
        <source>Block:</source>
        <translation>Bloque:</translation>
    </message>
    <message>
        <source>Glyph Metrics</source>
        <translation>Métricas del glifo</translation>
    </message>
    <message>
        <source>Glyph ID:</source>
        <translation>ID de glifo:</translation>
    </message>
    <message>
        <source>Advance Width:</source>
        <translation>Ancho de avance:</translation>
    </message>
    <message>
        <source>Bounding Box:</source>
        <translation>Caja delimitadora:</translation>
    </message>
    <message>
        <source>Bearings:</source>
        <translation>Márgenes laterales:</translation>
    </message>
    <message>
        <source>Contours:</source>
        <translation>Contornos:</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Puntos:</translation>
    </message>
    <message>
        <source>Font Metrics</source>
        <translation>Métricas de la fuente</translation>
    </message>
    <message>
        <source>Ascent:</source>
        <translation>Ascendente:</translation>
    </message>
    <message>
        <source>Descent:</source>
        <translation>Descendente:</translation>
    </message>
    <message>
        <source>Line Gap:</source>
        <translation>Espacio interlineal:</translation>
    </message>
    <message>
        <source>Units per Em:</source>
        <translation>Unidades por em:</translation>
    </message>
    <message>
        <source>Underline:</source>
        <translation>Subrayado:</translation>
    </message>
    <message>
        <source>Strikeout:</source>
        <translation>Tachado:</translation>
    </message>
    <message>
        <source>Visual Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Left %1, Right %2</source>
        <translation>Izquierdo %1, derecho %2</translation>
    </message>
    <message>
        <source>pos %1 / thick %2 (FUnits)</source>
        <translation>pos. %1 / grosor %2 (FUnits)</translation>
    </message>
    <message>
        <source>pos %1 / size %2 (FUnits)</source>
        <translation>pos. %1 / tamaño %2 (FUnits)</translation>
    </message>
    <message>
        <source>Underline (pos %1 / thick %2 FUnits) — Text underline position and thickness</source>
        <translation>Subrayado (pos. %1 / grosor %2 FUnits) — Posición y grosor del subrayado del texto</translation>
    </message>
    <message>
        <source>Strikeout (pos %1 / size %2 FUnits) — Strikethrough position and thickness</source>
        <translation>Tachado (pos. %1 / tamaño %2 FUnits) — Posición y grosor de la línea de tachado</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostrar todas</translation>
    </message>
    <message>
        <source>Show all guide lines</source>
        <translation>Mostrar todas las guías</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Ocultar todas</translation>
    </message>
    <message>
        <source>Hide all guide lines</source>
        <translation>Ocultar todas las guías</translation>
    </message>
</context>
<context>
    <name>OpenTypeFeaturesBar</name>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clear OpenType features</source>
        <translation>Borrar los ajustes de funciones OpenType</translation>
    </message>
    <message>
        <source>default on</source>
        <translation>activada por defecto</translation>
    </message>
    <message>
        <source>default off</source>
        <translation>desactivada por defecto</translation>
    </message>
    <message>
        <source>Disabled by Qt while letter spacing is non-zero</source>
        <translation>Desactivada por Qt mientras el espaciado entre letras no sea cero</translation>
    </message>
    <message>
        <source>Ligatures disabled while letter spacing ≠ 0</source>
        <translation>Ligaduras desactivadas con espaciado entre letras ≠ 0</translation>
    </message>
</context>
<context>
    <name>SamplePreviewTab</name>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>1 Writing System</source>
        <translation>1 sistema de escritura</translation>
    </message>
    <message>
        <source>%1 Writing Systems</source>
        <translation>%1 sistemas de escritura</translation>
    </message>
</context>
<context>
    <name>TextPreviewTab</name>
    <message>
        <source>Pangram</source>
        <translation>Pangrama</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Párrafo</translation>
    </message>
    <message>
        <source>Digits &amp; Symbols</source>
        <translation>Cifras y símbolos</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Line height</source>
        <translation>Interlineado</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espaciado</translation>
    </message>
    <message>
        <source>Letter spacing (px)</source>
        <translation>Espaciado entre letras (px)</translation>
    </message>
    <message>
        <source>Line height and letter spacing</source>
        <translation>Interlineado y espaciado entre letras</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funciones</translation>
    </message>
    <message>
        <source>OpenType features</source>
        <translation>Funciones OpenType</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Swap preview foreground and background</source>
        <translation>Intercambiar el color de primer plano y el de fondo de la vista previa</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Reset text preview</source>
        <translation>Restablecer la vista previa del texto</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Último texto</translation>
    </message>
    <message>
        <source>Features · %1</source>
        <translation>Funciones · %1</translation>
    </message>
    <message>
        <source>OpenType features (%1 active)</source>
        <translation>Funciones OpenType (%1 activas)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>ToggleAllGuidesButton</name>
    <message>
        <source>Hide All</source>
        <translation>Ocultar todas</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostrar todas</translation>
    </message>
</context>
<context>
    <name>VariableAxesBar</name>
    <message>
        <source>Variable font axes may be inactive under the current font backend.</source>
        <translation>Puede que los ejes de la fuente variable no tengan efecto con el motor de fuentes actual.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Reset %1 to %2</source>
        <translation>Restablecer %1 a %2</translation>
    </message>
</context>
</TS>
