<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CharactersTab</name>
    <message>
        <source>Filter glyph, U+code, or name</source>
        <translation>Filtruj: glif, U+kod lub nazwa</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Komórka</translation>
    </message>
    <message>
        <source>Cell size (dp) — Scroll with Ctrl+Wheel on the grid</source>
        <translation>Rozmiar komórki (dp) — Ctrl+kółko myszy nad siatką</translation>
    </message>
    <message>
        <source>Cell size (dp) — Scroll with Ctrl+Wheel on the grid, double-click to reset</source>
        <translation>Rozmiar komórki (dp) — Ctrl+kółko myszy nad siatką, dwukrotne kliknięcie przywraca domyślny</translation>
    </message>
    <message>
        <source>Double-click to reset cell size to %1 dp</source>
        <translation>Kliknij dwukrotnie, aby przywrócić rozmiar komórki %1 dp</translation>
    </message>
    <message>
        <source>No matching characters</source>
        <translation>Brak pasujących znaków</translation>
    </message>
    <message>
        <source>Clear the filter or switch Unicode block</source>
        <translation>Wyczyść filtr lub wybierz inny blok Unicode</translation>
    </message>
    <message>
        <source>No characters in font</source>
        <translation>Font nie zawiera znaków</translation>
    </message>
    <message>
        <source>Clear Filter</source>
        <translation>Wyczyść filtr</translation>
    </message>
    <message>
        <source>Copy Char</source>
        <translation>Kopiuj znak</translation>
    </message>
    <message>
        <source>Send to Text →</source>
        <translation>Wstaw do tekstu →</translation>
    </message>
    <message>
        <source>Inspect →</source>
        <translation>Zbadaj →</translation>
    </message>
    <message>
        <source>Actions ▾</source>
        <translation>Akcje ▾</translation>
    </message>
    <message>
        <source>Copied '%1' (%2)</source>
        <translation>Skopiowano „%1” (%2)</translation>
    </message>
    <message>
        <source>Copied '%1'</source>
        <translation>Skopiowano „%1”</translation>
    </message>
    <message>
        <source>Click or use arrow keys to select · Enter or double-click to inspect</source>
        <translation>Kliknij lub użyj strzałek, aby wybrać · Enter lub dwukrotne kliknięcie, aby zbadać</translation>
    </message>
    <message>
        <source>Click to copy "%1"</source>
        <translation>Kliknij, aby skopiować „%1”</translation>
    </message>
    <message>
        <source>"%1" — click to copy</source>
        <translation>„%1” — kliknij, aby skopiować</translation>
    </message>
</context>
<context>
    <name>FontPreviewEdit</name>
    <message>
        <source>Pasted text was truncated to %1 characters</source>
        <translation>Wklejony tekst został obcięty do %1 znaków</translation>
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
        <translation>Kaskada</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Próbka</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Znaki</translation>
    </message>
    <message>
        <source>Glyph Inspector</source>
        <translation>Inspektor glifów</translation>
    </message>
    <message>
        <source>Glyph Inspector - %1</source>
        <translation>Inspektor glifów - %1</translation>
    </message>
    <message>
        <source>Typography</source>
        <translation>Typografia</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Zwiń</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Rozwiń</translation>
    </message>
    <message>
        <source>Copy as Image</source>
        <translation>Kopiuj jako obraz</translation>
    </message>
    <message>
        <source>Save as SVG</source>
        <translation>Zapisz jako SVG</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Okno główne</translation>
    </message>
    <message>
        <source>Font family</source>
        <translation>Rodzina fontów</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Odmiana</translation>
    </message>
    <message>
        <source>Point size</source>
        <translation>Stopień pisma</translation>
    </message>
</context>
<context>
    <name>GlyphInspectorWidget</name>
    <message>
        <source>Baseline</source>
        <translation>Linia bazowa</translation>
    </message>
    <message>
        <source>Ascent</source>
        <translation>Wydłużenie górne</translation>
    </message>
    <message>
        <source>Descent</source>
        <translation>Wydłużenie dolne</translation>
    </message>
    <message>
        <source>Cap</source>
        <translation>Wersaliki</translation>
    </message>
    <message>
        <source>x-Height</source>
        <translation>Wysokość x</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Podkreślenie</translation>
    </message>
    <message>
        <source>Strike</source>
        <translation>Przekreślenie</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Przesuw</translation>
    </message>
    <message>
        <source>Bearings</source>
        <translation>Odstępy</translation>
    </message>
    <message>
        <source>BBox</source>
        <translation>Ramka</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Środek</translation>
    </message>
    <message>
        <source>Baseline (y = 0) — Horizontal reference line glyphs sit on</source>
        <translation>Linia bazowa (y = 0) — pozioma linia odniesienia, na której stoją glify</translation>
    </message>
    <message>
        <source>Ascent — Maximum height above baseline for font glyphs</source>
        <translation>Wydłużenie górne — maksymalna wysokość glifów fontu nad linią bazową</translation>
    </message>
    <message>
        <source>Descent — Maximum depth below baseline for descenders</source>
        <translation>Wydłużenie dolne — maksymalna głębokość wydłużeń dolnych pod linią bazową</translation>
    </message>
    <message>
        <source>Cap Height — Height of flat uppercase letters above baseline</source>
        <translation>Wysokość wersalików — wysokość płasko zakończonych wielkich liter nad linią bazową</translation>
    </message>
    <message>
        <source>x-Height — Height of lowercase letters (such as 'x')</source>
        <translation>Wysokość x — wysokość małych liter (takich jak „x”)</translation>
    </message>
    <message>
        <source>Underline — Text underline position and thickness</source>
        <translation>Podkreślenie — położenie i grubość podkreślenia tekstu</translation>
    </message>
    <message>
        <source>Strikeout — Strikethrough position and thickness</source>
        <translation>Przekreślenie — położenie i grubość przekreślenia</translation>
    </message>
    <message>
        <source>Advance Width — Origin and horizontal advance to the next glyph</source>
        <translation>Szerokość przesuwu — punkt początkowy i przesunięcie poziome do następnego glifu</translation>
    </message>
    <message>
        <source>Side Bearings (LSB / RSB) — Space between glyph edges and advance box</source>
        <translation>Odstępy boczne (LSB / RSB) — odstęp między krawędziami glifu a polem przesuwu</translation>
    </message>
    <message>
        <source>Bounding Box — Tight rectangle enclosing the drawn glyph outline</source>
        <translation>Ramka ograniczająca — najmniejszy prostokąt obejmujący narysowany kontur glifu</translation>
    </message>
    <message>
        <source>Center Axis — Vertical midpoint of the preview canvas</source>
        <translation>Oś środkowa — pionowa linia przez środek obszaru podglądu</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Outline Control Points — On-curve nodes, Bezier handles, and tangents</source>
        <translation>Punkty kontrolne konturu — węzły na krzywej, uchwyty Béziera i styczne</translation>
    </message>
    <message>
        <source>Select a character from the Characters tab</source>
        <translation>Wybierz znak na karcie „Znaki”</translation>
    </message>
    <message>
        <source>Unicode Information</source>
        <translation>Informacje Unicode</translation>
    </message>
    <message>
        <source>Code Point:</source>
        <translation>Punkt kodowy:</translation>
    </message>
    <message>
        <source>Decimal:</source>
        <translation>Dziesiętnie:</translation>
    </message>
    <message>
        <source>Block:</source>
        <translation>Blok:</translation>
    </message>
    <message>
        <source>Glyph Metrics</source>
        <translation>Metryka glifu</translation>
    </message>
    <message>
        <source>Glyph ID:</source>
        <translation>ID glifu:</translation>
    </message>
    <message>
        <source>Advance Width:</source>
        <translation>Szerokość przesuwu:</translation>
    </message>
    <message>
        <source>Bounding Box:</source>
        <translation>Ramka ograniczająca:</translation>
    </message>
    <message>
        <source>Bearings:</source>
        <translation>Odstępy boczne:</translation>
    </message>
    <message>
        <source>Contours:</source>
        <translation>Kontury:</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Punkty:</translation>
    </message>
    <message>
        <source>Font Metrics</source>
        <translation>Metryka fontu</translation>
    </message>
    <message>
        <source>Ascent:</source>
        <translation>Wydłużenie górne:</translation>
    </message>
    <message>
        <source>Descent:</source>
        <translation>Wydłużenie dolne:</translation>
    </message>
    <message>
        <source>Line Gap:</source>
        <translation>Interlinia:</translation>
    </message>
    <message>
        <source>Units per Em:</source>
        <translation>Jednostki na em:</translation>
    </message>
    <message>
        <source>Underline:</source>
        <translation>Podkreślenie:</translation>
    </message>
    <message>
        <source>Strikeout:</source>
        <translation>Przekreślenie:</translation>
    </message>
    <message>
        <source>Visual Preview</source>
        <translation>Podgląd wizualny</translation>
    </message>
    <message>
        <source>Left %1, Right %2</source>
        <translation>Lewy %1, prawy %2</translation>
    </message>
    <message>
        <source>pos %1 / thick %2 (FUnits)</source>
        <translation>poz. %1 / grub. %2 (FUnits)</translation>
    </message>
    <message>
        <source>pos %1 / size %2 (FUnits)</source>
        <translation>poz. %1 / rozm. %2 (FUnits)</translation>
    </message>
    <message>
        <source>Underline (pos %1 / thick %2 FUnits) — Text underline position and thickness</source>
        <translation>Podkreślenie (poz. %1 / grub. %2 FUnits) — położenie i grubość podkreślenia tekstu</translation>
    </message>
    <message>
        <source>Strikeout (pos %1 / size %2 FUnits) — Strikethrough position and thickness</source>
        <translation>Przekreślenie (poz. %1 / rozm. %2 FUnits) — położenie i grubość przekreślenia</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Pokaż wszystkie</translation>
    </message>
    <message>
        <source>Show all guide lines</source>
        <translation>Pokaż wszystkie linie pomocnicze</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Ukryj wszystkie</translation>
    </message>
    <message>
        <source>Hide all guide lines</source>
        <translation>Ukryj wszystkie linie pomocnicze</translation>
    </message>
</context>
<context>
    <name>OpenTypeFeaturesBar</name>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Clear OpenType features</source>
        <translation>Wyczyść funkcje OpenType</translation>
    </message>
    <message>
        <source>default on</source>
        <translation>domyślnie włączona</translation>
    </message>
    <message>
        <source>default off</source>
        <translation>domyślnie wyłączona</translation>
    </message>
    <message>
        <source>Disabled by Qt while letter spacing is non-zero</source>
        <translation>Wyłączona przez Qt przy niezerowym odstępie między literami</translation>
    </message>
    <message>
        <source>Ligatures disabled while letter spacing ≠ 0</source>
        <translation>Ligatury wyłączone przy odstępie między literami ≠ 0</translation>
    </message>
</context>
<context>
    <name>SamplePreviewTab</name>
    <message>
        <source>Default</source>
        <translation>Domyślny</translation>
    </message>
    <message>
        <source>1 Writing System</source>
        <translation>1 system pisma</translation>
    </message>
    <message>
        <source>%1 Writing Systems</source>
        <translation>Systemy pisma: %1</translation>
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
        <translation>Akapit</translation>
    </message>
    <message>
        <source>Digits &amp; Symbols</source>
        <translation>Cyfry i symbole</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>Line height</source>
        <translation>Wysokość wiersza</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Odstęp</translation>
    </message>
    <message>
        <source>Letter spacing (px)</source>
        <translation>Odstęp między literami (px)</translation>
    </message>
    <message>
        <source>Line height and letter spacing</source>
        <translation>Wysokość wiersza i odstęp między literami</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funkcje</translation>
    </message>
    <message>
        <source>OpenType features</source>
        <translation>Funkcje OpenType</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Odwróć</translation>
    </message>
    <message>
        <source>Swap preview foreground and background</source>
        <translation>Zamień kolory tekstu i tła podglądu</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Reset text preview</source>
        <translation>Resetuj podgląd tekstu</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Ostatnio używany</translation>
    </message>
    <message>
        <source>Features · %1</source>
        <translation>Funkcje · %1</translation>
    </message>
    <message>
        <source>OpenType features (%1 active)</source>
        <translation>Funkcje OpenType (aktywne: %1)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
</context>
<context>
    <name>ToggleAllGuidesButton</name>
    <message>
        <source>Hide All</source>
        <translation>Ukryj wszystkie</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Pokaż wszystkie</translation>
    </message>
</context>
<context>
    <name>VariableAxesBar</name>
    <message>
        <source>Variable font axes may be inactive under the current font backend.</source>
        <translation>Osie fontu zmiennego mogą nie działać w bieżącym silniku renderowania fontów.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Reset %1 to %2</source>
        <translation>Przywróć %1 do wartości %2</translation>
    </message>
</context>
</TS>
