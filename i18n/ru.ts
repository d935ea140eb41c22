<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CharactersTab</name>
    <message>
        <source>Filter glyph, U+code, or name</source>
        <translation>Фильтр: глиф, U+код или имя</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Ячейка</translation>
    </message>
    <message>
        <source>Cell size (dp) — Scroll with Ctrl+Wheel on the grid</source>
        <translation>Размер ячейки (dp) — Ctrl+колесо мыши над сеткой</translation>
    </message>
    <message>
        <source>Cell size (dp) — Scroll with Ctrl+Wheel on the grid, double-click to reset</source>
        <translation>Размер ячейки (dp) — Ctrl+колесо мыши над сеткой, двойной щелчок — сброс</translation>
    </message>
    <message>
        <source>Double-click to reset cell size to %1 dp</source>
        <translation>Двойной щелчок — вернуть размер ячейки %1 dp</translation>
    </message>
    <message>
        <source>No matching characters</source>
        <translation>Нет подходящих символов</translation>
    </message>
    <message>
        <source>Clear the filter or switch Unicode block</source>
        <translation>Очистите фильтр или выберите другой блок Unicode</translation>
    </message>
    <message>
        <source>No characters in font</source>
        <translation>В шрифте нет символов</translation>
    </message>
    <message>
        <source>Clear Filter</source>
        <translation>Сбросить фильтр</translation>
    </message>
    <message>
        <source>Copy Char</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Send to Text →</source>
        <translation>Вставить в текст →</translation>
    </message>
    <message>
        <source>Inspect →</source>
        <translation>В инспектор →</translation>
    </message>
    <message>
        <source>Actions ▾</source>
        <translation>Действия ▾</translation>
    </message>
    <message>
        <source>Copied '%1' (%2)</source>
        <translation>Скопировано: «%1» (%2)</translation>
    </message>
    <message>
        <source>Copied '%1'</source>
        <translation>Скопировано: «%1»</translation>
    </message>
    <message>
        <source>Click or use arrow keys to select · Enter or double-click to inspect</source>
        <translation>Щелчок или клавиши со стрелками — выбор · Enter или двойной щелчок — в инспектор</translation>
    </message>
    <message>
        <source>Click to copy "%1"</source>
        <translation>Щёлкните, чтобы скопировать «%1»</translation>
    </message>
    <message>
        <source>"%1" — click to copy</source>
        <translation>«%1» — щёлкните, чтобы скопировать</translation>
    </message>
</context>
<context>
    <name>FontPreviewEdit</name>
    <message>
        <source>Pasted text was truncated to %1 characters</source>
        <translation>Вставленный текст обрезан до %1 символов</translation>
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
        <translation>Водопад</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Образец</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Символы</translation>
    </message>
    <message>
        <source>Glyph Inspector</source>
        <translation>Инспектор глифов</translation>
    </message>
    <message>
        <source>Glyph Inspector - %1</source>
        <translation>Инспектор глифов - %1</translation>
    </message>
    <message>
        <source>Typography</source>
        <translation>Типографика</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Copy as Image</source>
        <translation>Копировать как изображение</translation>
    </message>
    <message>
        <source>Save as SVG</source>
        <translation>Сохранить как SVG</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Главное окно</translation>
    </message>
    <message>
        <source>Font family</source>
        <translation>Гарнитура</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Начертание</translation>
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
        <translation>Базовая линия</translation>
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
        <translation>Прописные</translation>
    </message>
    <message>
        <source>x-Height</source>
        <translation>x-высота</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Подчёркивание</translation>
    </message>
    <message>
        <source>Strike</source>
        <translation>Зачёркивание</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Bearings</source>
        <translation>Апроши</translation>
    </message>
    <message>
        <source>BBox</source>
        <translation>Габариты</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Центр</translation>
    </message>
    <message>
        <source>Baseline (y = 0) — Horizontal reference line glyphs sit on</source>
        <translation>Базовая линия (y = 0) — горизонтальная линия, на которой стоят глифы</translation>
    </message>
    <message>
        <source>Ascent — Maximum height above baseline for font glyphs</source>
        <translation>Асцендер — максимальная высота глифов шрифта над базовой линией</translation>
    </message>
    <message>
        <source>Descent — Maximum depth below baseline for descenders</source>
        <translation>Десцендер — максимальная глубина нижних выносных элементов под базовой линией</translation>
    </message>
    <message>
        <source>Cap Height — Height of flat uppercase letters above baseline</source>
        <translation>Высота прописных — высота прописных букв с плоским верхом над базовой линией</translation>
    </message>
    <message>
        <source>x-Height — Height of lowercase letters (such as 'x')</source>
        <translation>x-высота — высота строчных букв (например, «x»)</translation>
    </message>
    <message>
        <source>Underline — Text underline position and thickness</source>
        <translation>Подчёркивание — положение и толщина линии подчёркивания</translation>
    </message>
    <message>
        <source>Strikeout — Strikethrough position and thickness</source>
        <translation>Зачёркивание — положение и толщина линии зачёркивания</translation>
    </message>
    <message>
        <source>Advance Width — Origin and horizontal advance to the next glyph</source>
        <translation>Ширина глифа — начало координат и горизонтальный шаг до следующего глифа</translation>
    </message>
    <message>
        <source>Side Bearings (LSB / RSB) — Space between glyph edges and advance box</source>
        <translation>Апроши (LSB / RSB) — расстояние от краёв глифа до границ его ширины</translation>
    </message>
    <message>
        <source>Bounding Box — Tight rectangle enclosing the drawn glyph outline</source>
        <translation>Габаритный прямоугольник — наименьший прямоугольник, охватывающий контур глифа</translation>
    </message>
    <message>
        <source>Center Axis — Vertical midpoint of the preview canvas</source>
        <translation>Центральная ось — вертикальная линия посередине области просмотра</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Контур</translation>
    </message>
    <message>
        <source>Outline Control Points — On-curve nodes, Bezier handles, and tangents</source>
        <translation>Контрольные точки контура — узлы на кривой, рычаги Безье и касательные</translation>
    </message>
    <message>
        <source>Select a character from the Characters tab</source>
        <translation>Выберите символ на вкладке «Символы»</translation>
    </message>
    <message>
        <source>Unicode Information</source>
        <translation>Сведения Unicode</translation>
    </message>
    <message>
        <source>Code Point:</source>
        <translation>Кодовая позиция:</translation>
    </message>
    <message>
        <source>Decimal:</source>
        <translation>Десятичный код:</translation>
    </message>
    <message>
        <source>Block:</source>
        <translation>Блок:</translation>
    </message>
    <message>
        <source>Glyph Metrics</source>
        <translation>Метрики глифа</translation>
    </message>
    <message>
        <source>Glyph ID:</source>
        <translation>ID глифа:</translation>
    </message>
    <message>
        <source>Advance Width:</source>
        <translation>Ширина глифа:</translation>
    </message>
    <message>
        <source>Bounding Box:</source>
        <translation>Габариты:</translation>
    </message>
    <message>
        <source>Bearings:</source>
        <translation>Апроши:</translation>
    </message>
    <message>
        <source>Contours:</source>
        <translation>Контуры:</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Точки:</translation>
    </message>
    <message>
        <source>Font Metrics</source>
        <translation>Метрики шрифта</translation>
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
        <translation>Межстрочный зазор:</translation>
    </message>
    <message>
        <source>Units per Em:</source>
        <translation>Единиц на em:</translation>
    </message>
    <message>
        <source>Underline:</source>
        <translation>Подчёркивание:</translation>
    </message>
    <message>
        <source>Strikeout:</source>
        <translation>Зачёркивание:</translation>
    </message>
    <message>
        <source>Visual Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>Left %1, Right %2</source>
        <translation>Слева %1, справа %2</translation>
    </message>
    <message>
        <source>pos %1 / thick %2 (FUnits)</source>
        <translation>поз. %1 / толщ. %2 (FUnits)</translation>
    </message>
    <message>
        <source>pos %1 / size %2 (FUnits)</source>
        <translation>поз. %1 / разм. %2 (FUnits)</translation>
    </message>
    <message>
        <source>Underline (pos %1 / thick %2 FUnits) — Text underline position and thickness</source>
        <translation>Подчёркивание (поз. %1 / толщ. %2 FUnits) — положение и толщина линии подчёркивания</translation>
    </message>
    <message>
        <source>Strikeout (pos %1 / size %2 FUnits) — Strikethrough position and thickness</source>
        <translation>Зачёркивание (поз. %1 / разм. %2 FUnits) — положение и толщина линии зачёркивания</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Показать все</translation>
    </message>
    <message>
        <source>Show all guide lines</source>
        <translation>Показать все направляющие</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Скрыть все</translation>
    </message>
    <message>
        <source>Hide all guide lines</source>
        <translation>Скрыть все направляющие</translation>
    </message>
</context>
<context>
    <name>OpenTypeFeaturesBar</name>
    <message>
        <source>Clear</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Clear OpenType features</source>
        <translation>Сбросить функции OpenType</translation>
    </message>
    <message>
        <source>default on</source>
        <translation>включена по умолчанию</translation>
    </message>
    <message>
        <source>default off</source>
        <translation>выключена по умолчанию</translation>
    </message>
    <message>
        <source>Disabled by Qt while letter spacing is non-zero</source>
        <translation>Отключена Qt при ненулевом межбуквенном интервале</translation>
    </message>
    <message>
        <source>Ligatures disabled while letter spacing ≠ 0</source>
        <translation>Лигатуры отключены при межбуквенном интервале ≠ 0</translation>
    </message>
</context>
<context>
    <name>SamplePreviewTab</name>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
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
        <translation>Панграмма</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Абзац</translation>
    </message>
    <message>
        <source>Digits &amp; Symbols</source>
        <translation>Цифры и символы</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Line height</source>
        <translation>Высота строки</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>Letter spacing (px)</source>
        <translation>Межбуквенный интервал (px)</translation>
    </message>
    <message>
        <source>Line height and letter spacing</source>
        <translation>Высота строки и межбуквенный интервал</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Функции</translation>
    </message>
    <message>
        <source>OpenType features</source>
        <translation>Функции OpenType</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Инверсия</translation>
    </message>
    <message>
        <source>Swap preview foreground and background</source>
        <translation>Поменять местами цвета текста и фона</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Reset text preview</source>
        <translation>Сбросить предпросмотр текста</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Последний текст</translation>
    </message>
    <message>
        <source>Features · %1</source>
        <translation>Функции · %1</translation>
    </message>
    <message>
        <source>OpenType features (%1 active)</source>
        <translation>Функции OpenType (активно: %1)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Сбросить</translation>
    </message>
</context>
<context>
    <name>ToggleAllGuidesButton</name>
    <message>
        <source>Hide All</source>
        <translation>Скрыть все</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Показать все</translation>
    </message>
</context>
<context>
    <name>VariableAxesBar</name>
    <message>
        <source>Variable font axes may be inactive under the current font backend.</source>
        <translation>Оси вариативного шрифта могут не действовать в текущем движке шрифтов.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Reset %1 to %2</source>
        <translation>Сбросить %1 до %2</translation>
    </message>
</context>
</TS>
