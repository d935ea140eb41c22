<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CharactersTab</name>
    <message>
        <source>Filter glyph, U+code, or name</source>
        <translation>Filtra per glifo, U+codice o nome</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Cella</translation>
    </message>
    <message>
        <source>Cell size (dp) — Scroll with Ctrl+Wheel on the grid</source>
        <translation>Dimensione cella (dp) — Ctrl+rotellina sulla griglia per modificarla</translation>
    </message>
    <message>
        <source>Cell size (dp) — Scroll with Ctrl+Wheel on the grid, double-click to reset</source>
        <translation>Dimensione cella (dp) — Ctrl+rotellina sulla griglia per modificarla, doppio clic per ripristinarla</translation>
    </message>
    <message>
        <source>Double-click to reset cell size to %1 dp</source>
        <translation>Doppio clic per ripristinare la dimensione cella a %1 dp</translation>
    </message>
    <message>
        <source>No matching characters</source>
        <translation>Nessun carattere corrispondente</translation>
    </message>
    <message>
        <source>Clear the filter or switch Unicode block</source>
        <translation>Cancella il filtro o cambia blocco Unicode</translation>
    </message>
    <message>
        <source>No characters in font</source>
        <translation>Nessun carattere nel font</translation>
    </message>
    <message>
        <source>Clear Filter</source>
        <translation>Cancella filtro</translation>
    </message>
    <message>
        <source>Copy Char</source>
        <translation>Copia carattere</translation>
    </message>
    <message>
        <source>Send to Text →</source>
        <translation>Invia al testo →</translation>
    </message>
    <message>
        <source>Inspect →</source>
        <translation>Ispeziona →</translation>
    </message>
    <message>
        <source>Actions ▾</source>
        <translation>Azioni ▾</translation>
    </message>
    <message>
        <source>Copied '%1' (%2)</source>
        <translation>Copiato «%1» (%2)</translation>
    </message>
    <message>
        <source>Copied '%1'</source>
        <translation>Copiato «%1»</translation>
    </message>
    <message>
        <source>Click or use arrow keys to select · Enter or double-click to inspect</source>
        <translation>Fai clic o usa i tasti freccia per selezionare · Invio o doppio clic per ispezionare</translation>
    </message>
    <message>
        <source>Click to copy "%1"</source>
        <translation>Fai clic per copiare «%1»</translation>
    </message>
    <message>
        <source>"%1" — click to copy</source>
        <translation>«%1» — fai clic per copiare</translation>
    </message>
</context>
<context>
    <name>FontPreviewEdit</name>
    <message>
        <source>Pasted text was truncated to %1 characters</source>
        <translation>Il testo incollato è stato troncato a %1 caratteri</translation>
    </message>
</context>
<context>
    <name>FontWidget</name>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Waterfall</source>
        <translation>Cascata</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Campione</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Caratteri</translation>
    </message>
    <message>
        <source>Glyph Inspector</source>
        <translation>Ispettore glifi</translation>
    </message>
    <message>
        <source>Glyph Inspector - %1</source>
        <translation>Ispettore glifi - %1</translation>
    </message>
    <message>
        <source>Typography</source>
        <translation>Tipografia</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Comprimi</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Espandi</translation>
    </message>
    <message>
        <source>Copy as Image</source>
        <translation>Copia come immagine</translation>
    </message>
    <message>
        <source>Save as SVG</source>
        <translation>Salva come SVG</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Finestra principale</translation>
    </message>
    <message>
        <source>Font family</source>
        <translation>Famiglia di font</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stile</translation>
    </message>
    <message>
        <source>Point size</source>
        <translation>Corpo</translation>
    </message>
</context>
<context>
    <name>GlyphInspectorWidget</name>
    <message>
        <source>Baseline</source>
        <translation>Linea di base</translation>
    </message>
    <message>
        <source>Ascent</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Descent</source>
        <translation>Discendente</translation>
    </message>
    <message>
        <source>Cap</source>
        <translation>Maiuscole</translation>
    </message>
    <message>
        <source>x-Height</source>
        <translation>Altezza x</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sottolineato</translation>
    </message>
    <message>
        <source>Strike</source>
        <translation>Barrato</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Bearings</source>
        <translation>Margini</translation>
    </message>
    <message>
        <source>BBox</source>
        <translation>Riquadro</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Baseline (y = 0) — Horizontal reference line glyphs sit on</source>
        <translation>Linea di base (y = 0) — Linea di riferimento orizzontale su cui poggiano i glifi</translation>
    </message>
    <message>
        <source>Ascent — Maximum height above baseline for font glyphs</source>
        <translation>Ascendente — Altezza massima dei glifi del font sopra la linea di base</translation>
    </message>
    <message>
        <source>Descent — Maximum depth below baseline for descenders</source>
        <translation>Discendente — Profondità massima delle discendenti sotto la linea di base</translation>
    </message>
    <message>
        <source>Cap Height — Height of flat uppercase letters above baseline</source>
        <translation>Altezza delle maiuscole — Altezza delle maiuscole piatte sopra la linea di base</translation>
    </message>
    <message>
        <source>x-Height — Height of lowercase letters (such as 'x')</source>
        <translation>Altezza x — Altezza delle minuscole (come la «x»)</translation>
    </message>
    <message>
        <source>Underline — Text underline position and thickness</source>
        <translation>Sottolineato — Posizione e spessore della sottolineatura del testo</translation>
    </message>
    <message>
        <source>Strikeout — Strikethrough position and thickness</source>
        <translation>Barrato — Posizione e spessore della linea di barratura</translation>
    </message>
    <message>
        <source>Advance Width — Origin and horizontal advance to the next glyph</source>
        <translation>Larghezza di avanzamento — Origine e avanzamento orizzontale fino al glifo successivo</translation>
    </message>
    <message>
        <source>Side Bearings (LSB / RSB) — Space between glyph edges and advance box</source>
        <translation>Margini laterali (LSB / RSB) — Spazio tra i bordi del glifo e il riquadro di avanzamento</translation>
    </message>
    <message>
        <source>Bounding Box — Tight rectangle enclosing the drawn glyph outline</source>
        <translation>Riquadro di delimitazione — Rettangolo aderente che racchiude il contorno disegnato del glifo</translation>
    </message>
    <message>
        <source>Center Axis — Vertical midpoint of the preview canvas</source>
        <translation>Asse centrale — Linea verticale a metà dell’area di anteprima</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Outline Control Points — On-curve nodes, Bezier handles, and tangents</source>
        <translation>Punti di controllo del contorno — Nodi sulla curva, maniglie di Bézier e tangenti</translation>
    </message>
    <message>
        <source>Select a character from the Characters tab</source>
        <translation>Seleziona un carattere nella scheda Caratteri</translation>
    </message>
    <message>
        <source>Unicode Information</source>
        <translation>Informazioni Unicode</translation>
    </message>
    <message>
        <source>Code Point:</source>
        <translation>Punto di codice:</translation>
    </message>
    <message>
        <source>Decimal:</source>
        <translation>Decimale:</translation>
    </message>
    <message>
        <source>Block:</source>
        <translation>Blocco:</translation>
    </message>
    <message>
        <source>Glyph Metrics</source>
        <translation>Metriche del glifo</translation>
    </message>
    <message>
        <source>Glyph ID:</source>
        <translation>ID glifo:</translation>
    </message>
    <message>
        <source>Advance Width:</source>
        <translation>Larghezza di avanzamento:</translation>
    </message>
    <message>
        <source>Bounding Box:</source>
        <translation>Riquadro di delimitazione:</translation>
    </message>
    <message>
        <source>Bearings:</source>
        <translation>Margini laterali:</translation>
    </message>
    <message>
        <source>Contours:</source>
        <translation>Contorni:</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Punti:</translation>
    </message>
    <message>
        <source>Font Metrics</source>
        <translation>Metriche del font</translation>
    </message>
    <message>
        <source>Ascent:</source>
        <translation>Ascendente:</translation>
    </message>
    <message>
        <source>Descent:</source>
        <translation>Discendente:</translation>
    </message>
    <message>
        <source>Line Gap:</source>
        <translation>Spazio interlinea:</translation>
    </message>
    <message>
        <source>Units per Em:</source>
        <translation>Unità per em:</translation>
    </message>
    <message>
        <source>Underline:</source>
        <translation>Sottolineato:</translation>
    </message>
    <message>
        <source>Strikeout:</source>
        <translation>Barrato:</translation>
    </message>
    <message>
        <source>Visual Preview</source>
        <translation>Anteprima visiva</translation>
    </message>
    <message>
        <source>Left %1, Right %2</source>
        <translation>Sinistro %1, destro %2</translation>
    </message>
    <message>
        <source>pos %1 / thick %2 (FUnits)</source>
        <translation>pos. %1 / spessore %2 (FUnits)</translation>
    </message>
    <message>
        <source>pos %1 / size %2 (FUnits)</source>
        <translation>pos. %1 / dimensione %2 (FUnits)</translation>
    </message>
    <message>
        <source>Underline (pos %1 / thick %2 FUnits) — Text underline position and thickness</source>
        <translation>Sottolineato (pos. %1 / spessore %2 FUnits) — Posizione e spessore della sottolineatura del testo</translation>
    </message>
    <message>
        <source>Strikeout (pos %1 / size %2 FUnits) — Strikethrough position and thickness</source>
        <translation>Barrato (pos. %1 / dimensione %2 FUnits) — Posizione e spessore della linea di barratura</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostra tutte</translation>
    </message>
    <message>
        <source>Show all guide lines</source>
        <translation>Mostra tutte le linee guida</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Nascondi tutte</translation>
    </message>
    <message>
        <source>Hide all guide lines</source>
        <translation>Nascondi tutte le linee guida</translation>
    </message>
</context>
<context>
    <name>OpenTypeFeaturesBar</name>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Clear OpenType features</source>
        <translation>Cancella le impostazioni delle funzioni OpenType</translation>
    </message>
    <message>
        <source>default on</source>
        <translation>attivata per impostazione predefinita</translation>
    </message>
    <message>
        <source>default off</source>
        <translation>disattivata per impostazione predefinita</translation>
    </message>
    <message>
        <source>Disabled by Qt while letter spacing is non-zero</source>
        <translation>Disattivata da Qt finché la spaziatura lettere è diversa da zero</translation>
    </message>
    <message>
        <source>Ligatures disabled while letter spacing ≠ 0</source>
        <translation>Legature disattivate con spaziatura lettere ≠ 0</translation>
    </message>
</context>
<context>
    <name>SamplePreviewTab</name>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>1 Writing System</source>
        <translation>1 sistema di scrittura</translation>
    </message>
    <message>
        <source>%1 Writing Systems</source>
        <translation>%1 sistemi di scrittura</translation>
    </message>
</context>
<context>
    <name>TextPreviewTab</name>
    <message>
        <source>Pangram</source>
        <translation>Pangramma</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Paragrafo</translation>
    </message>
    <message>
        <source>Digits &amp; Symbols</source>
        <translation>Cifre e simboli</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Line height</source>
        <translation>Interlinea</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Spaziatura</translation>
    </message>
    <message>
        <source>Letter spacing (px)</source>
        <translation>Spaziatura lettere (px)</translation>
    </message>
    <message>
        <source>Line height and letter spacing</source>
        <translation>Interlinea e spaziatura lettere</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funzioni</translation>
    </message>
    <message>
        <source>OpenType features</source>
        <translation>Funzioni OpenType</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverti</translation>
    </message>
    <message>
        <source>Swap preview foreground and background</source>
        <translation>Scambia primo piano e sfondo dell’anteprima</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Reset text preview</source>
        <translation>Ripristina l’anteprima del testo</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Ultimo testo</translation>
    </message>
    <message>
        <source>Features · %1</source>
        <translation>Funzioni · %1</translation>
    </message>
    <message>
        <source>OpenType features (%1 active)</source>
        <translation>Funzioni OpenType (%1 attive)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
</context>
<context>
    <name>ToggleAllGuidesButton</name>
    <message>
        <source>Hide All</source>
        <translation>Nascondi tutte</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostra tutte</translation>
    </message>
</context>
<context>
    <name>VariableAxesBar</name>
    <message>
        <source>Variable font axes may be inactive under the current font backend.</source>
        <translation>Gli assi del font variabile potrebbero non avere effetto con il motore dei font attuale.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Reset %1 to %2</source>
        <translation>Ripristina %1 a %2</translation>
    </message>
</context>
</TS>
