<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>CharactersTab</name>
    <message>
        <source>Filter glyph, U+code, or name</source>
        <translation>Filtrer på glyf, U+kode eller navn</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Celle</translation>
    </message>
    <message>
        <source>Cell size (dp) — Scroll with Ctrl+Wheel on the grid</source>
        <translation>Cellestørrelse (dp) — Endre med Ctrl+musehjul over rutenettet</translation>
    </message>
    <message>
        <source>Cell size (dp) — Scroll with Ctrl+Wheel on the grid, double-click to reset</source>
        <translation>Cellestørrelse (dp) — Endre med Ctrl+musehjul over rutenettet, dobbeltklikk for å tilbakestille</translation>
    </message>
    <message>
        <source>Double-click to reset cell size to %1 dp</source>
        <translation>Dobbeltklikk for å tilbakestille cellestørrelsen til %1 dp</translation>
    </message>
    <message>
        <source>No matching characters</source>
        <translation>Ingen samsvarende tegn</translation>
    </message>
    <message>
        <source>Clear the filter or switch Unicode block</source>
        <translation>Tøm filteret eller velg en annen Unicode-blokk</translation>
    </message>
    <message>
        <source>No characters in font</source>
        <translation>Skriften har ingen tegn</translation>
    </message>
    <message>
        <source>Clear Filter</source>
        <translation>Tøm filter</translation>
    </message>
    <message>
        <source>Copy Char</source>
        <translation>Kopier tegn</translation>
    </message>
    <message>
        <source>Send to Text →</source>
        <translation>Send til tekst →</translation>
    </message>
    <message>
        <source>Inspect →</source>
        <translation>Inspiser →</translation>
    </message>
    <message>
        <source>Actions ▾</source>
        <translation>Handlinger ▾</translation>
    </message>
    <message>
        <source>Copied '%1' (%2)</source>
        <translation>Kopierte «%1» (%2)</translation>
    </message>
    <message>
        <source>Copied '%1'</source>
        <translation>Kopierte «%1»</translation>
    </message>
    <message>
        <source>Click or use arrow keys to select · Enter or double-click to inspect</source>
        <translation>Klikk eller bruk piltastene for å velge · Enter eller dobbeltklikk for å inspisere</translation>
    </message>
    <message>
        <source>Click to copy "%1"</source>
        <translation>Klikk for å kopiere «%1»</translation>
    </message>
    <message>
        <source>"%1" — click to copy</source>
        <translation>«%1» — klikk for å kopiere</translation>
    </message>
</context>
<context>
    <name>FontPreviewEdit</name>
    <message>
        <source>Pasted text was truncated to %1 characters</source>
        <translation>Innlimt tekst ble avkortet til %1 tegn</translation>
    </message>
</context>
<context>
    <name>FontWidget</name>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Waterfall</source>
        <translation>Fossefall</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Skriftprøve</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Tegn</translation>
    </message>
    <message>
        <source>Glyph Inspector</source>
        <translation>Glyfinspektør</translation>
    </message>
    <message>
        <source>Glyph Inspector - %1</source>
        <translation>Glyfinspektør - %1</translation>
    </message>
    <message>
        <source>Typography</source>
        <translation>Typografi</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Slå sammen</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Utvid</translation>
    </message>
    <message>
        <source>Copy as Image</source>
        <translation>Kopier som bilde</translation>
    </message>
    <message>
        <source>Save as SVG</source>
        <translation>Lagre som SVG</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Hovedvindu</translation>
    </message>
    <message>
        <source>Font family</source>
        <translation>Skriftfamilie</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Snitt</translation>
    </message>
    <message>
        <source>Point size</source>
        <translation>Punktstørrelse</translation>
    </message>
</context>
<context>
    <name>GlyphInspectorWidget</name>
    <message>
        <source>Baseline</source>
        <translation>Grunnlinje</translation>
    </message>
    <message>
        <source>Ascent</source>
        <translation>Overlengde</translation>
    </message>
    <message>
        <source>Descent</source>
        <translation>Underlengde</translation>
    </message>
    <message>
        <source>Cap</source>
        <translation>Versalhøyde</translation>
    </message>
    <message>
        <source>x-Height</source>
        <translation>x-høyde</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Understreking</translation>
    </message>
    <message>
        <source>Strike</source>
        <translation>Gjennomstreking</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Tegnbredde</translation>
    </message>
    <message>
        <source>Bearings</source>
        <translation>Sideavstand</translation>
    </message>
    <message>
        <source>BBox</source>
        <translation>Ramme</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Midte</translation>
    </message>
    <message>
        <source>Baseline (y = 0) — Horizontal reference line glyphs sit on</source>
        <translation>Grunnlinje (y = 0) — Vannrett referanselinje som glyfene står på</translation>
    </message>
    <message>
        <source>Ascent — Maximum height above baseline for font glyphs</source>
        <translation>Overlengde — Største høyde over grunnlinjen for skriftens glyfer</translation>
    </message>
    <message>
        <source>Descent — Maximum depth below baseline for descenders</source>
        <translation>Underlengde — Største dybde under grunnlinjen for underlengder</translation>
    </message>
    <message>
        <source>Cap Height — Height of flat uppercase letters above baseline</source>
        <translation>Versalhøyde — Høyden på flate store bokstaver over grunnlinjen</translation>
    </message>
    <message>
        <source>x-Height — Height of lowercase letters (such as 'x')</source>
        <translation>x-høyde — Høyden på små bokstaver (som «x»)</translation>
    </message>
    <message>
        <source>Underline — Text underline position and thickness</source>
        <translation>Understreking — Posisjon og tykkelse for understreking av tekst</translation>
    </message>
    <message>
        <source>Strikeout — Strikethrough position and thickness</source>
        <translation>Gjennomstreking — Posisjon og tykkelse for gjennomstreking</translation>
    </message>
    <message>
        <source>Advance Width — Origin and horizontal advance to the next glyph</source>
        <translation>Tegnbredde — Origo og vannrett forflytning til neste glyf</translation>
    </message>
    <message>
        <source>Side Bearings (LSB / RSB) — Space between glyph edges and advance box</source>
        <translation>Sideavstand (LSB / RSB) — Avstand mellom glyfens kanter og tegnbreddens grenser</translation>
    </message>
    <message>
        <source>Bounding Box — Tight rectangle enclosing the drawn glyph outline</source>
        <translation>Omsluttende ramme — Tett rektangel rundt den tegnede glyfkonturen</translation>
    </message>
    <message>
        <source>Center Axis — Vertical midpoint of the preview canvas</source>
        <translation>Midtakse — Loddrett midtlinje i forhåndsvisningen</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Outline Control Points — On-curve nodes, Bezier handles, and tangents</source>
        <translation>Konturpunkter — Punkter på kurven, Bézier-håndtak og tangenter</translation>
    </message>
    <message>
        <source>Select a character from the Characters tab</source>
        <translation>Velg et tegn i Tegn-fanen</translation>
    </message>
    <message>
        <source>Unicode Information</source>
        <translation>Unicode-informasjon</translation>
    </message>
    <message>
        <source>Code Point:</source>
        <translation>Kodepunkt:</translation>
    </message>
    <message>
        <source>Decimal:</source>
        <translation>Desimal:</translation>
    </message>
    <message>
        <source>Block:</source>
        <translation>Blokk:</translation>
    </message>
    <message>
        <source>Glyph Metrics</source>
        <translation>Glyfmetrikk</translation>
    </message>
    <message>
        <source>Glyph ID:</source>
        <translation>Glyf-ID:</translation>
    </message>
    <message>
        <source>Advance Width:</source>
        <translation>Tegnbredde:</translation>
    </message>
    <message>
        <source>Bounding Box:</source>
        <translation>Omsluttende ramme:</translation>
    </message>
    <message>
        <source>Bearings:</source>
        <translation>Sideavstand:</translation>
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
        <translation>Skriftmetrikk</translation>
    </message>
    <message>
        <source>Ascent:</source>
        <translation>Overlengde:</translation>
    </message>
    <message>
        <source>Descent:</source>
        <translation>Underlengde:</translation>
    </message>
    <message>
        <source>Line Gap:</source>
        <translation>Linjemellomrom:</translation>
    </message>
    <message>
        <source>Units per Em:</source>
        <translation>Enheter per em:</translation>
    </message>
    <message>
        <source>Underline:</source>
        <translation>Understreking:</translation>
    </message>
    <message>
        <source>Strikeout:</source>
        <translation>Gjennomstreking:</translation>
    </message>
    <message>
        <source>Visual Preview</source>
        <translation>Visuell forhåndsvisning</translation>
    </message>
    <message>
        <source>Left %1, Right %2</source>
        <translation>Venstre %1, høyre %2</translation>
    </message>
    <message>
        <source>pos %1 / thick %2 (FUnits)</source>
        <translation>pos. %1 / tykkelse %2 (FUnits)</translation>
    </message>
    <message>
        <source>pos %1 / size %2 (FUnits)</source>
        <translation>pos. %1 / størrelse %2 (FUnits)</translation>
    </message>
    <message>
        <source>Underline (pos %1 / thick %2 FUnits) — Text underline position and thickness</source>
        <translation>Understreking (pos. %1 / tykkelse %2 FUnits) — Posisjon og tykkelse for understreking av tekst</translation>
    </message>
    <message>
        <source>Strikeout (pos %1 / size %2 FUnits) — Strikethrough position and thickness</source>
        <translation>Gjennomstreking (pos. %1 / størrelse %2 FUnits) — Posisjon og tykkelse for gjennomstreking</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Vis alle</translation>
    </message>
    <message>
        <source>Show all guide lines</source>
        <translation>Vis alle hjelpelinjer</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Skjul alle</translation>
    </message>
    <message>
        <source>Hide all guide lines</source>
        <translation>Skjul alle hjelpelinjer</translation>
    </message>
</context>
<context>
    <name>OpenTypeFeaturesBar</name>
    <message>
        <source>Clear</source>
        <translation>Tøm</translation>
    </message>
    <message>
        <source>Clear OpenType features</source>
        <translation>Tøm valgene for OpenType-funksjoner</translation>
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
        <translation>Deaktivert av Qt så lenge bokstavavstanden ikke er null</translation>
    </message>
    <message>
        <source>Ligatures disabled while letter spacing ≠ 0</source>
        <translation>Ligaturer deaktivert når bokstavavstand ≠ 0</translation>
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
        <translation>%1 skriftsystemer</translation>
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
        <translation>Avsnitt</translation>
    </message>
    <message>
        <source>Digits &amp; Symbols</source>
        <translation>Sifre og symboler</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Høyde</translation>
    </message>
    <message>
        <source>Line height</source>
        <translation>Linjehøyde</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Avstand</translation>
    </message>
    <message>
        <source>Letter spacing (px)</source>
        <translation>Bokstavavstand (px)</translation>
    </message>
    <message>
        <source>Line height and letter spacing</source>
        <translation>Linjehøyde og bokstavavstand</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funksjoner</translation>
    </message>
    <message>
        <source>OpenType features</source>
        <translation>OpenType-funksjoner</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>Swap preview foreground and background</source>
        <translation>Bytt forgrunn og bakgrunn i forhåndsvisningen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Tilbakestill</translation>
    </message>
    <message>
        <source>Reset text preview</source>
        <translation>Tilbakestill tekstforhåndsvisningen</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Sist brukt</translation>
    </message>
    <message>
        <source>Features · %1</source>
        <translation>Funksjoner · %1</translation>
    </message>
    <message>
        <source>OpenType features (%1 active)</source>
        <translation>OpenType-funksjoner (%1 aktive)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tøm</translation>
    </message>
</context>
<context>
    <name>ToggleAllGuidesButton</name>
    <message>
        <source>Hide All</source>
        <translation>Skjul alle</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Vis alle</translation>
    </message>
</context>
<context>
    <name>VariableAxesBar</name>
    <message>
        <source>Variable font axes may be inactive under the current font backend.</source>
        <translation>Variable skriftakser kan være uten virkning med den nåværende skriftmotoren.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Tilbakestill</translation>
    </message>
    <message>
        <source>Reset %1 to %2</source>
        <translation>Tilbakestill %1 til %2</translation>
    </message>
</context>
</TS>
