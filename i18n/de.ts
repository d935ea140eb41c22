<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CharactersTab</name>
    <message>
        <source>Filter glyph, U+code, or name</source>
        <translation>Glyphe, U+Code oder Name filtern</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Zelle</translation>
    </message>
    <message>
        <source>Cell size (dp) — Scroll with Ctrl+Wheel on the grid</source>
        <translation>Zellengröße (dp) — im Raster mit Ctrl+Mausrad ändern</translation>
    </message>
    <message>
        <source>Cell size (dp) — Scroll with Ctrl+Wheel on the grid, double-click to reset</source>
        <translation>Zellengröße (dp) — im Raster mit Ctrl+Mausrad ändern, Doppelklick setzt zurück</translation>
    </message>
    <message>
        <source>Double-click to reset cell size to %1 dp</source>
        <translation>Doppelklick setzt die Zellengröße auf %1 dp zurück</translation>
    </message>
    <message>
        <source>No matching characters</source>
        <translation>Keine passenden Zeichen</translation>
    </message>
    <message>
        <source>Clear the filter or switch Unicode block</source>
        <translation>Filter löschen oder anderen Unicode-Block wählen</translation>
    </message>
    <message>
        <source>No characters in font</source>
        <translation>Keine Zeichen in der Schrift</translation>
    </message>
    <message>
        <source>Clear Filter</source>
        <translation>Filter löschen</translation>
    </message>
    <message>
        <source>Copy Char</source>
        <translation>Zeichen kopieren</translation>
    </message>
    <message>
        <source>Send to Text →</source>
        <translation>In Text einfügen →</translation>
    </message>
    <message>
        <source>Inspect →</source>
        <translation>Inspizieren →</translation>
    </message>
    <message>
        <source>Actions ▾</source>
        <translation>Aktionen ▾</translation>
    </message>
    <message>
        <source>Copied '%1' (%2)</source>
        <translation>„%1“ kopiert (%2)</translation>
    </message>
    <message>
        <source>Copied '%1'</source>
        <translation>„%1“ kopiert</translation>
    </message>
    <message>
        <source>Click or use arrow keys to select · Enter or double-click to inspect</source>
        <translation>Klicken oder Pfeiltasten zum Auswählen · Eingabe oder Doppelklick zum Inspizieren</translation>
    </message>
    <message>
        <source>Click to copy "%1"</source>
        <translation>Klicken, um „%1“ zu kopieren</translation>
    </message>
    <message>
        <source>"%1" — click to copy</source>
        <translation>„%1“ — zum Kopieren klicken</translation>
    </message>
</context>
<context>
    <name>FontPreviewEdit</name>
    <message>
        <source>Pasted text was truncated to %1 characters</source>
        <translation>Eingefügter Text wurde auf %1 Zeichen gekürzt</translation>
    </message>
</context>
<context>
    <name>FontWidget</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Waterfall</source>
        <translation>Wasserfall</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Schriftprobe</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Glyph Inspector</source>
        <translation>Glyphen-Inspektor</translation>
    </message>
    <message>
        <source>Glyph Inspector - %1</source>
        <translation>Glyphen-Inspektor - %1</translation>
    </message>
    <message>
        <source>Typography</source>
        <translation>Typografie</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Einklappen</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Ausklappen</translation>
    </message>
    <message>
        <source>Copy as Image</source>
        <translation>Als Bild kopieren</translation>
    </message>
    <message>
        <source>Save as SVG</source>
        <translation>Als SVG speichern</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Hauptfenster</translation>
    </message>
    <message>
        <source>Font family</source>
        <translation>Schriftfamilie</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Schnitt</translation>
    </message>
    <message>
        <source>Point size</source>
        <translation>Schriftgrad</translation>
    </message>
</context>
<context>
    <name>GlyphInspectorWidget</name>
    <message>
        <source>Baseline</source>
        <translation>Grundlinie</translation>
    </message>
    <message>
        <source>Ascent</source>
        <translation>Oberlänge</translation>
    </message>
    <message>
        <source>Descent</source>
        <translation>Unterlänge</translation>
    </message>
    <message>
        <source>Cap</source>
        <translation>Versalhöhe</translation>
    </message>
    <message>
        <source>x-Height</source>
        <translation>x-Höhe</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrich</translation>
    </message>
    <message>
        <source>Strike</source>
        <translation>Durchstrich</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Dickte</translation>
    </message>
    <message>
        <source>Bearings</source>
        <translation>Vor-/Nachbreite</translation>
    </message>
    <message>
        <source>BBox</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Baseline (y = 0) — Horizontal reference line glyphs sit on</source>
        <translation>Grundlinie (y = 0) — Waagerechte Bezugslinie, auf der die Glyphen stehen</translation>
    </message>
    <message>
        <source>Ascent — Maximum height above baseline for font glyphs</source>
        <translation>Oberlänge — Maximale Höhe der Glyphen über der Grundlinie</translation>
    </message>
    <message>
        <source>Descent — Maximum depth below baseline for descenders</source>
        <translation>Unterlänge — Maximale Tiefe der Unterlängen unter der Grundlinie</translation>
    </message>
    <message>
        <source>Cap Height — Height of flat uppercase letters above baseline</source>
        <translation>Versalhöhe — Höhe flacher Großbuchstaben über der Grundlinie</translation>
    </message>
    <message>
        <source>x-Height — Height of lowercase letters (such as 'x')</source>
        <translation>x-Höhe — Höhe der Kleinbuchstaben (etwa ‚x‘)</translation>
    </message>
    <message>
        <source>Underline — Text underline position and thickness</source>
        <translation>Unterstrich — Position und Stärke der Unterstreichung</translation>
    </message>
    <message>
        <source>Strikeout — Strikethrough position and thickness</source>
        <translation>Durchstrich — Position und Stärke der Durchstreichung</translation>
    </message>
    <message>
        <source>Advance Width — Origin and horizontal advance to the next glyph</source>
        <translation>Dickte — Ursprung und waagerechter Vorschub bis zur nächsten Glyphe</translation>
    </message>
    <message>
        <source>Side Bearings (LSB / RSB) — Space between glyph edges and advance box</source>
        <translation>Vor- und Nachbreite (LSB / RSB) — Abstand zwischen Glyphenrand und Dicktengrenze</translation>
    </message>
    <message>
        <source>Bounding Box — Tight rectangle enclosing the drawn glyph outline</source>
        <translation>Begrenzungsrahmen — Enges Rechteck um die gezeichnete Glyphenkontur</translation>
    </message>
    <message>
        <source>Center Axis — Vertical midpoint of the preview canvas</source>
        <translation>Mittelachse — Senkrechte Mittellinie der Vorschaufläche</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Outline Control Points — On-curve nodes, Bezier handles, and tangents</source>
        <translation>Konturpunkte — Punkte auf der Kurve, Bézier-Anfasser und Tangenten</translation>
    </message>
    <message>
        <source>Select a character from the Characters tab</source>
        <translation>Wählen Sie auf der Registerkarte „Zeichen“ ein Zeichen aus</translation>
    </message>
    <message>
        <source>Unicode Information</source>
        <translation>Unicode-Informationen</translation>
    </message>
    <message>
        <source>Code Point:</source>
        <translation>Codepunkt:</translation>
    </message>
    <message>
        <source>Decimal:</source>
        <translation>Dezimal:</translation>
    </message>
    <message>
        <source>Block:</source>
        <translation>Block:</translation>
    </message>
    <message>
        <source>Glyph Metrics</source>
        <translation>Glyphenmetrik</translation>
    </message>
    <message>
        <source>Glyph ID:</source>
        <translation>Glyphen-ID:</translation>
    </message>
    <message>
        <source>Advance Width:</source>
        <translation>Dickte:</translation>
    </message>
    <message>
        <source>Bounding Box:</source>
        <translation>Begrenzungsrahmen:</translation>
    </message>
    <message>
        <source>Bearings:</source>
        <translation>Vor-/Nachbreite:</translation>
    </message>
    <message>
        <source>Contours:</source>
        <translation>Konturen:</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>Font Metrics</source>
        <translation>Schriftmetrik</translation>
    </message>
    <message>
        <source>Ascent:</source>
        <translation>Oberlänge:</translation>
    </message>
    <message>
        <source>Descent:</source>
        <translation>Unterlänge:</translation>
    </message>
    <message>
        <source>Line Gap:</source>
        <translation>Durchschuss:</translation>
    </message>
    <message>
        <source>Units per Em:</source>
        <translation>Einheiten pro Geviert:</translation>
    </message>
    <message>
        <source>Underline:</source>
        <translation>Unterstrich:</translation>
    </message>
    <message>
        <source>Strikeout:</source>
        <translation>Durchstrich:</translation>
    </message>
    <message>
        <source>Visual Preview</source>
        <translation>Visuelle Vorschau</translation>
    </message>
    <message>
        <source>Left %1, Right %2</source>
        <translation>Links %1, rechts %2</translation>
    </message>
    <message>
        <source>pos %1 / thick %2 (FUnits)</source>
        <translation>Pos. %1 / Stärke %2 (FUnits)</translation>
    </message>
    <message>
        <source>pos %1 / size %2 (FUnits)</source>
        <translation>Pos. %1 / Größe %2 (FUnits)</translation>
    </message>
    <message>
        <source>Underline (pos %1 / thick %2 FUnits) — Text underline position and thickness</source>
        <translation>Unterstrich (Pos. %1 / Stärke %2 FUnits) — Position und Stärke der Unterstreichung</translation>
    </message>
    <message>
        <source>Strikeout (pos %1 / size %2 FUnits) — Strikethrough position and thickness</source>
        <translation>Durchstrich (Pos. %1 / Größe %2 FUnits) — Position und Stärke der Durchstreichung</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Alle einblenden</translation>
    </message>
    <message>
        <source>Show all guide lines</source>
        <translation>Alle Hilfslinien einblenden</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Alle ausblenden</translation>
    </message>
    <message>
        <source>Hide all guide lines</source>
        <translation>Alle Hilfslinien ausblenden</translation>
    </message>
</context>
<context>
    <name>OpenTypeFeaturesBar</name>
    <message>
        <source>Clear</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Clear OpenType features</source>
        <translation>OpenType-Features auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>default on</source>
        <translation>standardmäßig an</translation>
    </message>
    <message>
        <source>default off</source>
        <translation>standardmäßig aus</translation>
    </message>
    <message>
        <source>Disabled by Qt while letter spacing is non-zero</source>
        <translation>Von Qt deaktiviert, solange die Laufweite nicht null ist</translation>
    </message>
    <message>
        <source>Ligatures disabled while letter spacing ≠ 0</source>
        <translation>Ligaturen deaktiviert, solange Laufweite ≠ 0</translation>
    </message>
</context>
<context>
    <name>SamplePreviewTab</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>1 Writing System</source>
        <translation>1 Schriftsystem</translation>
    </message>
    <message>
        <source>%1 Writing Systems</source>
        <translation>%1 Schriftsysteme</translation>
    </message>
</context>
<context>
    <name>TextPreviewTab</name>
    <message>
        <source>Pangram</source>
        <translation>Pangramm</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Absatz</translation>
    </message>
    <message>
        <source>Digits &amp; Symbols</source>
        <translation>Ziffern &amp; Symbole</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Line height</source>
        <translation>Zeilenhöhe</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Laufweite</translation>
    </message>
    <message>
        <source>Letter spacing (px)</source>
        <translation>Laufweite (px)</translation>
    </message>
    <message>
        <source>Line height and letter spacing</source>
        <translation>Zeilenhöhe und Laufweite</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Features</translation>
    </message>
    <message>
        <source>OpenType features</source>
        <translation>OpenType-Features</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertieren</translation>
    </message>
    <message>
        <source>Swap preview foreground and background</source>
        <translation>Vorder- und Hintergrund der Vorschau tauschen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset text preview</source>
        <translation>Textvorschau zurücksetzen</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Features · %1</source>
        <translation>Features · %1</translation>
    </message>
    <message>
        <source>OpenType features (%1 active)</source>
        <translation>OpenType-Features (%1 aktiv)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>ToggleAllGuidesButton</name>
    <message>
        <source>Hide All</source>
        <translation>Alle ausblenden</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Alle einblenden</translation>
    </message>
</context>
<context>
    <name>VariableAxesBar</name>
    <message>
        <source>Variable font axes may be inactive under the current font backend.</source>
        <translation>Variable Schriftachsen sind mit dem aktuellen Schrift-Backend möglicherweise wirkungslos.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset %1 to %2</source>
        <translation>%1 auf %2 zurücksetzen</translation>
    </message>
</context>
</TS>
