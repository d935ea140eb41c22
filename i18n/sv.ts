<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>CharactersTab</name>
    <message>
        <source>Filter glyph, U+code, or name</source>
        <translation>Filtrera på glyf, U+kod eller namn</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Cell</translation>
    </message>
    <message>
        <source>Cell size (dp) — Scroll with Ctrl+Wheel on the grid</source>
        <translation>Cellstorlek (dp) — Ctrl+mushjulet över rutnätet</translation>
    </message>
    <message>
        <source>Cell size (dp) — Scroll with Ctrl+Wheel on the grid, double-click to reset</source>
        <translation>Cellstorlek (dp) — Ctrl+mushjulet över rutnätet, dubbelklicka för att återställa</translation>
    </message>
    <message>
        <source>Double-click to reset cell size to %1 dp</source>
        <translation>Dubbelklicka för att återställa cellstorleken till %1 dp</translation>
    </message>
    <message>
        <source>No matching characters</source>
        <translation>Inga matchande tecken</translation>
    </message>
    <message>
        <source>Clear the filter or switch Unicode block</source>
        <translation>Rensa filtret eller byt Unicode-block</translation>
    </message>
    <message>
        <source>No characters in font</source>
        <translation>Typsnittet innehåller inga tecken</translation>
    </message>
    <message>
        <source>Clear Filter</source>
        <translation>Rensa filter</translation>
    </message>
    <message>
        <source>Copy Char</source>
        <translation>Kopiera tecken</translation>
    </message>
    <message>
        <source>Send to Text →</source>
        <translation>Skicka till text →</translation>
    </message>
    <message>
        <source>Inspect →</source>
        <translation>Granska →</translation>
    </message>
    <message>
        <source>Actions ▾</source>
        <translation>Åtgärder ▾</translation>
    </message>
    <message>
        <source>Copied '%1' (%2)</source>
        <translation>Kopierade ”%1” (%2)</translation>
    </message>
    <message>
        <source>Copied '%1'</source>
        <translation>Kopierade ”%1”</translation>
    </message>
    <message>
        <source>Click or use arrow keys to select · Enter or double-click to inspect</source>
        <translation>Klicka eller använd piltangenterna för att markera · Enter eller dubbelklick för att granska</translation>
    </message>
    <message>
        <source>Click to copy "%1"</source>
        <translation>Klicka för att kopiera ”%1”</translation>
    </message>
    <message>
        <source>"%1" — click to copy</source>
        <translation>”%1” — klicka för att kopiera</translation>
    </message>
</context>
<context>
    <name>FontPreviewEdit</name>
    <message>
        <source>Pasted text was truncated to %1 characters</source>
        <translation>Den inklistrade texten kortades till %1 tecken</translation>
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
        <translation>Vattenfall</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Prov</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Tecken</translation>
    </message>
    <message>
        <source>Glyph Inspector</source>
        <translation>Glyfgranskare</translation>
    </message>
    <message>
        <source>Glyph Inspector - %1</source>
        <translation>Glyfgranskare - %1</translation>
    </message>
    <message>
        <source>Typography</source>
        <translation>Typografi</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Fäll ihop</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Fäll ut</translation>
    </message>
    <message>
        <source>Copy as Image</source>
        <translation>Kopiera som bild</translation>
    </message>
    <message>
        <source>Save as SVG</source>
        <translation>Spara som SVG</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Huvudfönster</translation>
    </message>
    <message>
        <source>Font family</source>
        <translation>Typsnittsfamilj</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Point size</source>
        <translation>Punktstorlek</translation>
    </message>
</context>
<context>
    <name>GlyphInspectorWidget</name>
    <message>
        <source>Baseline</source>
        <translation>Baslinje</translation>
    </message>
    <message>
        <source>Ascent</source>
        <translation>Överlängd</translation>
    </message>
    <message>
        <source>Descent</source>
        <translation>Underlängd</translation>
    </message>
    <message>
        <source>Cap</source>
        <translation>Versalhöjd</translation>
    </message>
    <message>
        <source>x-Height</source>
        <translation>x-höjd</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Understrykning</translation>
    </message>
    <message>
        <source>Strike</source>
        <translation>Genomstrykning</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Teckenbredd</translation>
    </message>
    <message>
        <source>Bearings</source>
        <translation>Marginaler</translation>
    </message>
    <message>
        <source>BBox</source>
        <translation>Ram</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitt</translation>
    </message>
    <message>
        <source>Baseline (y = 0) — Horizontal reference line glyphs sit on</source>
        <translation>Baslinje (y = 0) — Vågrät referenslinje som glyferna står på</translation>
    </message>
    <message>
        <source>Ascent — Maximum height above baseline for font glyphs</source>
        <translation>Överlängd — Största höjd över baslinjen för typsnittets glyfer</translation>
    </message>
    <message>
        <source>Descent — Maximum depth below baseline for descenders</source>
        <translation>Underlängd — Största djup under baslinjen för nedstaplar</translation>
    </message>
    <message>
        <source>Cap Height — Height of flat uppercase letters above baseline</source>
        <translation>Versalhöjd — Höjden på versaler med platt överkant över baslinjen</translation>
    </message>
    <message>
        <source>x-Height — Height of lowercase letters (such as 'x')</source>
        <translation>x-höjd — Höjden på gemener (som ”x”)</translation>
    </message>
    <message>
        <source>Underline — Text underline position and thickness</source>
        <translation>Understrykning — Understrykningens position och tjocklek</translation>
    </message>
    <message>
        <source>Strikeout — Strikethrough position and thickness</source>
        <translation>Genomstrykning — Genomstrykningens position och tjocklek</translation>
    </message>
    <message>
        <source>Advance Width — Origin and horizontal advance to the next glyph</source>
        <translation>Teckenbredd — Origo och vågrät förflyttning till nästa glyf</translation>
    </message>
    <message>
        <source>Side Bearings (LSB / RSB) — Space between glyph edges and advance box</source>
        <translation>Sidomarginaler (LSB / RSB) — Avstånd mellan glyfens kanter och teckenrutan</translation>
    </message>
    <message>
        <source>Bounding Box — Tight rectangle enclosing the drawn glyph outline</source>
        <translation>Begränsningsram — Minsta rektangel som omsluter glyfens ritade kontur</translation>
    </message>
    <message>
        <source>Center Axis — Vertical midpoint of the preview canvas</source>
        <translation>Mittaxel — Lodrät mittlinje i förhandsvisningsytan</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Outline Control Points — On-curve nodes, Bezier handles, and tangents</source>
        <translation>Konturens kontrollpunkter — Noder på kurvan, Bézierhandtag och tangenter</translation>
    </message>
    <message>
        <source>Select a character from the Characters tab</source>
        <translation>Välj ett tecken på fliken Tecken</translation>
    </message>
    <message>
        <source>Unicode Information</source>
        <translation>Unicode-information</translation>
    </message>
    <message>
        <source>Code Point:</source>
        <translation>Kodpunkt:</translation>
    </message>
    <message>
        <source>Decimal:</source>
        <translation>Decimalt:</translation>
    </message>
    <message>
        <source>Block:</source>
        <translation>Block:</translation>
    </message>
    <message>
        <source>Glyph Metrics</source>
        <translation>Glyfmått</translation>
    </message>
    <message>
        <source>Glyph ID:</source>
        <translation>Glyf-ID:</translation>
    </message>
    <message>
        <source>Advance Width:</source>
        <translation>Teckenbredd:</translation>
    </message>
    <message>
        <source>Bounding Box:</source>
        <translation>Begränsningsram:</translation>
    </message>
    <message>
        <source>Bearings:</source>
        <translation>Sidomarginaler:</translation>
    </message>
    <message>
        <source>Contours:</source>
        <translation>Konturer:</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Punkter:</translation>
    </message>
    <message>
        <source>Font Metrics</source>
        <translation>Typsnittsmått</translation>
    </message>
    <message>
        <source>Ascent:</source>
        <translation>Överlängd:</translation>
    </message>
    <message>
        <source>Descent:</source>
        <translation>Underlängd:</translation>
    </message>
    <message>
        <source>Line Gap:</source>
        <translation>Radmellanrum:</translation>
    </message>
    <message>
        <source>Units per Em:</source>
        <translation>Enheter per em:</translation>
    </message>
    <message>
        <source>Underline:</source>
        <translation>Understrykning:</translation>
    </message>
    <message>
        <source>Strikeout:</source>
        <translation>Genomstrykning:</translation>
    </message>
    <message>
        <source>Visual Preview</source>
        <translation>Förhandsvisning</translation>
    </message>
    <message>
        <source>Left %1, Right %2</source>
        <translation>Vänster %1, höger %2</translation>
    </message>
    <message>
        <source>pos %1 / thick %2 (FUnits)</source>
        <translation>pos %1 / tjocklek %2 (FUnits)</translation>
    </message>
    <message>
        <source>pos %1 / size %2 (FUnits)</source>
        <translation>pos %1 / storlek %2 (FUnits)</translation>
    </message>
    <message>
        <source>Underline (pos %1 / thick %2 FUnits) — Text underline position and thickness</source>
        <translation>Understrykning (pos %1 / tjocklek %2 FUnits) — Understrykningens position och tjocklek</translation>
    </message>
    <message>
        <source>Strikeout (pos %1 / size %2 FUnits) — Strikethrough position and thickness</source>
        <translation>Genomstrykning (pos %1 / storlek %2 FUnits) — Genomstrykningens position och tjocklek</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Visa alla</translation>
    </message>
    <message>
        <source>Show all guide lines</source>
        <translation>Visa alla hjälplinjer</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Dölj alla</translation>
    </message>
    <message>
        <source>Hide all guide lines</source>
        <translation>Dölj alla hjälplinjer</translation>
    </message>
</context>
<context>
    <name>OpenTypeFeaturesBar</name>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Clear OpenType features</source>
        <translation>Rensa OpenType-funktioner</translation>
    </message>
    <message>
        <source>default on</source>
        <translation>på som standard</translation>
    </message>
    <message>
        <source>default off</source>
        <translation>av som standard</translation>
    </message>
    <message>
        <source>Disabled by Qt while letter spacing is non-zero</source>
        <translation>Inaktiverad av Qt när spärrningen inte är noll</translation>
    </message>
    <message>
        <source>Ligatures disabled while letter spacing ≠ 0</source>
        <translation>Ligaturer avstängda när spärrningen ≠ 0</translation>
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
        <translation>1 skriftsystem</translation>
    </message>
    <message>
        <source>%1 Writing Systems</source>
        <translation>%1 skriftsystem</translation>
    </message>
</context>
<context>
    <name>TextPreviewTab</name>
    <message>
        <source>Pangram</source>
        <translation>Pangram</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Stycke</translation>
    </message>
    <message>
        <source>Digits &amp; Symbols</source>
        <translation>Siffror och symboler</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höjd</translation>
    </message>
    <message>
        <source>Line height</source>
        <translation>Radhöjd</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Spärrning</translation>
    </message>
    <message>
        <source>Letter spacing (px)</source>
        <translation>Spärrning (px)</translation>
    </message>
    <message>
        <source>Line height and letter spacing</source>
        <translation>Radhöjd och spärrning</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funktioner</translation>
    </message>
    <message>
        <source>OpenType features</source>
        <translation>OpenType-funktioner</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertera</translation>
    </message>
    <message>
        <source>Swap preview foreground and background</source>
        <translation>Byt förgrunds- och bakgrundsfärg i förhandsvisningen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Reset text preview</source>
        <translation>Återställ textförhandsvisningen</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Senast använd</translation>
    </message>
    <message>
        <source>Features · %1</source>
        <translation>Funktioner · %1</translation>
    </message>
    <message>
        <source>OpenType features (%1 active)</source>
        <translation>OpenType-funktioner (aktiva: %1)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
</context>
<context>
    <name>ToggleAllGuidesButton</name>
    <message>
        <source>Hide All</source>
        <translation>Dölj alla</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Visa alla</translation>
    </message>
</context>
<context>
    <name>VariableAxesBar</name>
    <message>
        <source>Variable font axes may be inactive under the current font backend.</source>
        <translation>Axlarna i variabla typsnitt kan vara overksamma med den aktuella typsnittsmotorn.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Reset %1 to %2</source>
        <translation>Återställ %1 till %2</translation>
    </message>
</context>
</TS>
