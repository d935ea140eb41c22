<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>CharactersTab</name>
    <message>
        <source>Filter glyph, U+code, or name</source>
        <translation>Фільтр: гліф, U+код або назва</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Комірка</translation>
    </message>
    <message>
        <source>Cell size (dp) — Scroll with Ctrl+Wheel on the grid</source>
        <translation>Розмір комірки (dp) — Ctrl+коліщатко миші над сіткою</translation>
    </message>
    <message>
        <source>Cell size (dp) — Scroll with Ctrl+Wheel on the grid, double-click to reset</source>
        <translation>Розмір комірки (dp) — Ctrl+коліщатко миші над сіткою, подвійне клацання — скидання</translation>
    </message>
    <message>
        <source>Double-click to reset cell size to %1 dp</source>
        <translation>Подвійне клацання — повернути розмір комірки %1 dp</translation>
    </message>
    <message>
        <source>No matching characters</source>
        <translation>Немає відповідних символів</translation>
    </message>
    <message>
        <source>Clear the filter or switch Unicode block</source>
        <translation>Очистьте фільтр або виберіть інший блок Unicode</translation>
    </message>
    <message>
        <source>No characters in font</source>
        <translation>У шрифті немає символів</translation>
    </message>
    <message>
        <source>Clear Filter</source>
        <translation>Скинути фільтр</translation>
    </message>
    <message>
        <source>Copy Char</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Send to Text →</source>
        <translation>Вставити в текст →</translation>
    </message>
    <message>
        <source>Inspect →</source>
        <translation>До інспектора →</translation>
    </message>
    <message>
        <source>Actions ▾</source>
        <translation>Дії ▾</translation>
    </message>
    <message>
        <source>Copied '%1' (%2)</source>
        <translation>Скопійовано: «%1» (%2)</translation>
    </message>
    <message>
        <source>Copied '%1'</source>
        <translation>Скопійовано: «%1»</translation>
    </message>
    <message>
        <source>Click or use arrow keys to select · Enter or double-click to inspect</source>
        <translation>Клацання або клавіші зі стрілками — вибір · Enter або подвійне клацання — до інспектора</translation>
    </message>
    <message>
        <source>Click to copy "%1"</source>
        <translation>Клацніть, щоб скопіювати «%1»</translation>
    </message>
    <message>
        <source>"%1" — click to copy</source>
        <translation>«%1» — клацніть, щоб скопіювати</translation>
    </message>
</context>
<context>
    <name>FontPreviewEdit</name>
    <message>
        <source>Pasted text was truncated to %1 characters</source>
        <translation>Вставлений текст обрізано до %1 символів</translation>
    </message>
</context>
<context>
    <name>FontWidget</name>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Waterfall</source>
        <translation>Водоспад</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Зразок</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Символи</translation>
    </message>
    <message>
        <source>Glyph Inspector</source>
        <translation>Інспектор гліфів</translation>
    </message>
    <message>
        <source>Glyph Inspector - %1</source>
        <translation>Інспектор гліфів - %1</translation>
    </message>
    <message>
        <source>Typography</source>
        <translation>Типографіка</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Згорнути</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Розгорнути</translation>
    </message>
    <message>
        <source>Copy as Image</source>
        <translation>Копіювати як зображення</translation>
    </message>
    <message>
        <source>Save as SVG</source>
        <translation>Зберегти як SVG</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Головне вікно</translation>
    </message>
    <message>
        <source>Font family</source>
        <translation>Гарнітура</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Накреслення</translation>
    </message>
    <message>
        <source>Point size</source>
        <translation>Кегль</translation>
    </message>
</context>
<context>
    <name>GlyphInspectorWidget</name>
    <message>
        <source>Baseline</source>
        <translation>Базова лінія</translation>
    </message>
    <message>
        <source>Ascent</source>
        <translation>Асцендер</translation>
    </message>
    <message>
        <source>Descent</source>
        <translation>Десцендер</translation>
    </message>
    <message>
        <source>Cap</source>
        <translation>Великі</translation>
    </message>
    <message>
        <source>x-Height</source>
        <translation>x-висота</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Підкреслення</translation>
    </message>
    <message>
        <source>Strike</source>
        <translation>Закреслення</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Bearings</source>
        <translation>Апроші</translation>
    </message>
    <message>
        <source>BBox</source>
        <translation>Габарити</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Центр</translation>
    </message>
    <message>
        <source>Baseline (y = 0) — Horizontal reference line glyphs sit on</source>
        <translation>Базова лінія (y = 0) — горизонтальна лінія, на якій стоять гліфи</translation>
    </message>
    <message>
        <source>Ascent — Maximum height above baseline for font glyphs</source>
        <translation>Асцендер — максимальна висота гліфів шрифту над базовою лінією</translation>
    </message>
    <message>
        <source>Descent — Maximum depth below baseline for descenders</source>
        <translation>Десцендер — максимальна глибина нижніх виносних елементів під базовою лінією</translation>
    </message>
    <message>
        <source>Cap Height — Height of flat uppercase letters above baseline</source>
        <translation>Висота великих літер — висота великих літер із пласким верхом над базовою лінією</translation>
    </message>
    <message>
        <source>x-Height — Height of lowercase letters (such as 'x')</source>
        <translation>x-висота — висота малих літер (наприклад, «x»)</translation>
    </message>
    <message>
        <source>Underline — Text underline position and thickness</source>
        <translation>Підкреслення — положення й товщина лінії підкреслення</translation>
    </message>
    <message>
        <source>Strikeout — Strikethrough position and thickness</source>
        <translation>Закреслення — положення й товщина лінії закреслення</translation>
    </message>
    <message>
        <source>Advance Width — Origin and horizontal advance to the next glyph</source>
        <translation>Ширина гліфа — початок координат і горизонтальний крок до наступного гліфа</translation>
    </message>
    <message>
        <source>Side Bearings (LSB / RSB) — Space between glyph edges and advance box</source>
        <translation>Апроші (LSB / RSB) — відстань від країв гліфа до меж його ширини</translation>
    </message>
    <message>
        <source>Bounding Box — Tight rectangle enclosing the drawn glyph outline</source>
        <translation>Габаритний прямокутник — найменший прямокутник, що охоплює контур гліфа</translation>
    </message>
    <message>
        <source>Center Axis — Vertical midpoint of the preview canvas</source>
        <translation>Центральна вісь — вертикальна лінія посередині області перегляду</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Контур</translation>
    </message>
    <message>
        <source>Outline Control Points — On-curve nodes, Bezier handles, and tangents</source>
        <translation>Контрольні точки контуру — вузли на кривій, важелі Безьє й дотичні</translation>
    </message>
    <message>
        <source>Select a character from the Characters tab</source>
        <translation>Виберіть символ на вкладці «Символи»</translation>
    </message>
    <message>
        <source>Unicode Information</source>
        <translation>Відомості Unicode</translation>
    </message>
    <message>
        <source>Code Point:</source>
        <translation>Кодова позиція:</translation>
    </message>
    <message>
        <source>Decimal:</source>
        <translation>Десятковий код:</translation>
    </message>
    <message>
        <source>Block:</source>
        <translation>Блок:</translation>
    </message>
    <message>
        <source>Glyph Metrics</source>
        <translation>Метрики гліфа</translation>
    </message>
    <message>
        <source>Glyph ID:</source>
        <translation>ID гліфа:</translation>
    </message>
    <message>
        <source>Advance Width:</source>
        <translation>Ширина гліфа:</translation>
    </message>
    <message>
        <source>Bounding Box:</source>
        <translation>Габарити:</translation>
    </message>
    <message>
        <source>Bearings:</source>
        <translation>Апроші:</translation>
    </message>
    <message>
        <source>Contours:</source>
        <translation>Контури:</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Точки:</translation>
    </message>
    <message>
        <source>Font Metrics</source>
        <translation>Метрики шрифту</translation>
    </message>
    <message>
        <source>Ascent:</source>
        <translation>Асцендер:</translation>
    </message>
    <message>
        <source>Descent:</source>
        <translation>Десцендер:</translation>
    </message>
    <message>
        <source>Line Gap:</source>
        <translation>Міжрядковий проміжок:</translation>
    </message>
    <message>
        <source>Units per Em:</source>
        <translation>Одиниць на em:</translation>
    </message>
    <message>
        <source>Underline:</source>
        <translation>Підкреслення:</translation>
    </message>
    <message>
        <source>Strikeout:</source>
        <translation>Закреслення:</translation>
    </message>
    <message>
        <source>Visual Preview</source>
        <translation>Попередній перегляд</translation>
    </message>
    <message>
        <source>Left %1, Right %2</source>
        <translation>Ліворуч %1, праворуч %2</translation>
    </message>
    <message>
        <source>pos %1 / thick %2 (FUnits)</source>
        <translation>поз. %1 / товщ. %2 (FUnits)</translation>
    </message>
    <message>
        <source>pos %1 / size %2 (FUnits)</source>
        <translation>поз. %1 / розм. %2 (FUnits)</translation>
    </message>
    <message>
        <source>Underline (pos %1 / thick %2 FUnits) — Text underline position and thickness</source>
        <translation>Підкреслення (поз. %1 / товщ. %2 FUnits) — положення й товщина лінії підкреслення</translation>
    </message>
    <message>
        <source>Strikeout (pos %1 / size %2 FUnits) — Strikethrough position and thickness</source>
        <translation>Закреслення (поз. %1 / розм. %2 FUnits) — положення й товщина лінії закреслення</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Показати всі</translation>
    </message>
    <message>
        <source>Show all guide lines</source>
        <translation>Показати всі напрямні</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Сховати всі</translation>
    </message>
    <message>
        <source>Hide all guide lines</source>
        <translation>Сховати всі напрямні</translation>
    </message>
</context>
<context>
    <name>OpenTypeFeaturesBar</name>
    <message>
        <source>Clear</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>Clear OpenType features</source>
        <translation>Скинути функції OpenType</translation>
    </message>
    <message>
        <source>default on</source>
        <translation>типово ввімкнено</translation>
    </message>
    <message>
        <source>default off</source>
        <translation>типово вимкнено</translation>
    </message>
    <message>
        <source>Disabled by Qt while letter spacing is non-zero</source>
        <translation>Вимкнено Qt за ненульового міжлітерного інтервалу</translation>
    </message>
    <message>
        <source>Ligatures disabled while letter spacing ≠ 0</source>
        <translation>Лігатури вимкнено, коли міжлітерний інтервал ≠ 0</translation>
    </message>
</context>
<context>
    <name>SamplePreviewTab</name>
    <message>
        <source>Default</source>
        <translation>Типовий</translation>
    </message>
    <message>
        <source>1 Writing System</source>
        <translation>1 система письма</translation>
    </message>
    <message>
        <source>%1 Writing Systems</source>
        <translation>Систем письма: %1</translation>
    </message>
</context>
<context>
    <name>TextPreviewTab</name>
    <message>
        <source>Pangram</source>
        <translation>Панграма</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Абзац</translation>
    </message>
    <message>
        <source>Digits &amp; Symbols</source>
        <translation>Цифри й символи</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Висота</translation>
    </message>
    <message>
        <source>Line height</source>
        <translation>Висота рядка</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Інтервал</translation>
    </message>
    <message>
        <source>Letter spacing (px)</source>
        <translation>Міжлітерний інтервал (px)</translation>
    </message>
    <message>
        <source>Line height and letter spacing</source>
        <translation>Висота рядка й міжлітерний інтервал</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Функції</translation>
    </message>
    <message>
        <source>OpenType features</source>
        <translation>Функції OpenType</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Інверсія</translation>
    </message>
    <message>
        <source>Swap preview foreground and background</source>
        <translation>Поміняти місцями кольори тексту й тла</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>Reset text preview</source>
        <translation>Скинути перегляд тексту</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Останній текст</translation>
    </message>
    <message>
        <source>Features · %1</source>
        <translation>Функції · %1</translation>
    </message>
    <message>
        <source>OpenType features (%1 active)</source>
        <translation>Функції OpenType (активних: %1)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Скинути</translation>
    </message>
</context>
<context>
    <name>ToggleAllGuidesButton</name>
    <message>
        <source>Hide All</source>
        <translation>Сховати всі</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Показати всі</translation>
    </message>
</context>
<context>
    <name>VariableAxesBar</name>
    <message>
        <source>Variable font axes may be inactive under the current font backend.</source>
        <translation>Осі варіативного шрифту можуть не діяти в поточному рушії шрифтів.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>Reset %1 to %2</source>
        <translation>Скинути %1 до %2</translation>
    </message>
</context>
</TS>
