<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>CharactersTab</name>
    <message>
        <source>Filter glyph, U+code, or name</source>
        <translation>依字形、U+碼位或名稱篩選</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>格子</translation>
    </message>
    <message>
        <source>Cell size (dp) — Scroll with Ctrl+Wheel on the grid</source>
        <translation>格子大小 (dp) — 在網格上按住 Ctrl 並捲動滑鼠滾輪調整</translation>
    </message>
    <message>
        <source>Cell size (dp) — Scroll with Ctrl+Wheel on the grid, double-click to reset</source>
        <translation>格子大小 (dp) — 在網格上按住 Ctrl 並捲動滑鼠滾輪調整，按兩下可重設</translation>
    </message>
    <message>
        <source>Double-click to reset cell size to %1 dp</source>
        <translation>按兩下將格子大小重設為 %1 dp</translation>
    </message>
    <message>
        <source>No matching characters</source>
        <translation>沒有相符的字元</translation>
    </message>
    <message>
        <source>Clear the filter or switch Unicode block</source>
        <translation>請清除篩選條件或切換 Unicode 區塊</translation>
    </message>
    <message>
        <source>No characters in font</source>
        <translation>字型中沒有字元</translation>
    </message>
    <message>
        <source>Clear Filter</source>
        <translation>清除篩選</translation>
    </message>
    <message>
        <source>Copy Char</source>
        <translation>複製字元</translation>
    </message>
    <message>
        <source>Send to Text →</source>
        <translation>傳送到文字 →</translation>
    </message>
    <message>
        <source>Inspect →</source>
        <translation>檢視 →</translation>
    </message>
    <message>
        <source>Actions ▾</source>
        <translation>動作 ▾</translation>
    </message>
    <message>
        <source>Copied '%1' (%2)</source>
        <translation>已複製「%1」（%2）</translation>
    </message>
    <message>
        <source>Copied '%1'</source>
        <translation>已複製「%1」</translation>
    </message>
    <message>
        <source>Click or use arrow keys to select · Enter or double-click to inspect</source>
        <translation>點按或使用方向鍵選取 · 按 Enter 或按兩下以檢視</translation>
    </message>
    <message>
        <source>Click to copy "%1"</source>
        <translation>點按以複製「%1」</translation>
    </message>
    <message>
        <source>"%1" — click to copy</source>
        <translation>「%1」— 點按以複製</translation>
    </message>
</context>
<context>
    <name>FontPreviewEdit</name>
    <message>
        <source>Pasted text was truncated to %1 characters</source>
        <translation>貼上的文字已截斷為 %1 個字元</translation>
    </message>
</context>
<context>
    <name>FontWidget</name>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Waterfall</source>
        <translation>瀑布</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>範例</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>字元</translation>
    </message>
    <message>
        <source>Glyph Inspector</source>
        <translation>字形檢視器</translation>
    </message>
    <message>
        <source>Glyph Inspector - %1</source>
        <translation>字形檢視器 - %1</translation>
    </message>
    <message>
        <source>Typography</source>
        <translation>排版</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>收合</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>展開</translation>
    </message>
    <message>
        <source>Copy as Image</source>
        <translation>複製為影像</translation>
    </message>
    <message>
        <source>Save as SVG</source>
        <translation>另存為 SVG</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>主視窗</translation>
    </message>
    <message>
        <source>Font family</source>
        <translation>字型家族</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>樣式</translation>
    </message>
    <message>
        <source>Point size</source>
        <translation>字級</translation>
    </message>
</context>
<context>
    <name>GlyphInspectorWidget</name>
    <message>
        <source>Baseline</source>
        <translation>基線</translation>
    </message>
    <message>
        <source>Ascent</source>
        <translation>上升部</translation>
    </message>
    <message>
        <source>Descent</source>
        <translation>下降部</translation>
    </message>
    <message>
        <source>Cap</source>
        <translation>大寫高度</translation>
    </message>
    <message>
        <source>x-Height</source>
        <translation>x 字高</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>底線</translation>
    </message>
    <message>
        <source>Strike</source>
        <translation>刪除線</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>步進</translation>
    </message>
    <message>
        <source>Bearings</source>
        <translation>側邊距</translation>
    </message>
    <message>
        <source>BBox</source>
        <translation>邊界框</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中心</translation>
    </message>
    <message>
        <source>Baseline (y = 0) — Horizontal reference line glyphs sit on</source>
        <translation>基線 (y = 0) — 字形所依據的水平參考線</translation>
    </message>
    <message>
        <source>Ascent — Maximum height above baseline for font glyphs</source>
        <translation>上升部 — 字型中字形在基線以上的最大高度</translation>
    </message>
    <message>
        <source>Descent — Maximum depth below baseline for descenders</source>
        <translation>下降部 — 下伸部在基線以下的最大深度</translation>
    </message>
    <message>
        <source>Cap Height — Height of flat uppercase letters above baseline</source>
        <translation>大寫高度 — 平頂大寫字母在基線以上的高度</translation>
    </message>
    <message>
        <source>x-Height — Height of lowercase letters (such as 'x')</source>
        <translation>x 字高 — 小寫字母（例如「x」）的高度</translation>
    </message>
    <message>
        <source>Underline — Text underline position and thickness</source>
        <translation>底線 — 文字底線的位置與粗細</translation>
    </message>
    <message>
        <source>Strikeout — Strikethrough position and thickness</source>
        <translation>刪除線 — 刪除線的位置與粗細</translation>
    </message>
    <message>
        <source>Advance Width — Origin and horizontal advance to the next glyph</source>
        <translation>步進寬度 — 原點及到下一個字形的水平步進</translation>
    </message>
    <message>
        <source>Side Bearings (LSB / RSB) — Space between glyph edges and advance box</source>
        <translation>側邊距 (LSB / RSB) — 字形邊緣與步進框之間的空白</translation>
    </message>
    <message>
        <source>Bounding Box — Tight rectangle enclosing the drawn glyph outline</source>
        <translation>邊界框 — 緊密包圍所繪字形外框的矩形</translation>
    </message>
    <message>
        <source>Center Axis — Vertical midpoint of the preview canvas</source>
        <translation>中心軸 — 預覽畫布的垂直中線</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>外框</translation>
    </message>
    <message>
        <source>Outline Control Points — On-curve nodes, Bezier handles, and tangents</source>
        <translation>外框控制點 — 曲線上的節點、貝茲把手與切線</translation>
    </message>
    <message>
        <source>Select a character from the Characters tab</source>
        <translation>請從「字元」分頁選取一個字元</translation>
    </message>
    <message>
        <source>Unicode Information</source>
        <translation>Unicode 資訊</translation>
    </message>
    <message>
        <source>Code Point:</source>
        <translation>碼位：</translation>
    </message>
    <message>
        <source>Decimal:</source>
        <translation>十進位：</translation>
    </message>
    <message>
        <source>Block:</source>
        <translation>區塊：</translation>
    </message>
    <message>
        <source>Glyph Metrics</source>
        <translation>字形度量</translation>
    </message>
    <message>
        <source>Glyph ID:</source>
        <translation>字形 ID：</translation>
    </message>
    <message>
        <source>Advance Width:</source>
        <translation>步進寬度：</translation>
    </message>
    <message>
        <source>Bounding Box:</source>
        <translation>邊界框：</translation>
    </message>
    <message>
        <source>Bearings:</source>
        <translation>側邊距：</translation>
    </message>
    <message>
        <source>Contours:</source>
        <translation>輪廓數：</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>點數：</translation>
    </message>
    <message>
        <source>Font Metrics</source>
        <translation>字型度量</translation>
    </message>
    <message>
        <source>Ascent:</source>
        <translation>上升部：</translation>
    </message>
    <message>
        <source>Descent:</source>
        <translation>下降部：</translation>
    </message>
    <message>
        <source>Line Gap:</source>
        <translation>行間距：</translation>
    </message>
    <message>
        <source>Units per Em:</source>
        <translation>每 em 單位數：</translation>
    </message>
    <message>
        <source>Underline:</source>
        <translation>底線：</translation>
    </message>
    <message>
        <source>Strikeout:</source>
        <translation>刪除線：</translation>
    </message>
    <message>
        <source>Visual Preview</source>
        <translation>視覺預覽</translation>
    </message>
    <message>
        <source>Left %1, Right %2</source>
        <translation>左 %1，右 %2</translation>
    </message>
    <message>
        <source>pos %1 / thick %2 (FUnits)</source>
        <translation>位置 %1 / 粗細 %2 (FUnits)</translation>
    </message>
    <message>
        <source>pos %1 / size %2 (FUnits)</source>
        <translation>位置 %1 / 大小 %2 (FUnits)</translation>
    </message>
    <message>
        <source>Underline (pos %1 / thick %2 FUnits) — Text underline position and thickness</source>
        <translation>底線（位置 %1 / 粗細 %2 FUnits）— 文字底線的位置與粗細</translation>
    </message>
    <message>
        <source>Strikeout (pos %1 / size %2 FUnits) — Strikethrough position and thickness</source>
        <translation>刪除線（位置 %1 / 大小 %2 FUnits）— 刪除線的位置與粗細</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>全部顯示</translation>
    </message>
    <message>
        <source>Show all guide lines</source>
        <translation>顯示所有參考線</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>全部隱藏</translation>
    </message>
    <message>
        <source>Hide all guide lines</source>
        <translation>隱藏所有參考線</translation>
    </message>
</context>
<context>
    <name>OpenTypeFeaturesBar</name>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Clear OpenType features</source>
        <translation>清除 OpenType 功能</translation>
    </message>
    <message>
        <source>default on</source>
        <translation>預設開啟</translation>
    </message>
    <message>
        <source>default off</source>
        <translation>預設關閉</translation>
    </message>
    <message>
        <source>Disabled by Qt while letter spacing is non-zero</source>
        <translation>字元間距不為零時由 Qt 停用</translation>
    </message>
    <message>
        <source>Ligatures disabled while letter spacing ≠ 0</source>
        <translation>字元間距 ≠ 0 時已停用連字</translation>
    </message>
</context>
<context>
    <name>SamplePreviewTab</name>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>1 Writing System</source>
        <translation>1 種書寫系統</translation>
    </message>
    <message>
        <source>%1 Writing Systems</source>
        <translation>%1 種書寫系統</translation>
    </message>
</context>
<context>
    <name>TextPreviewTab</name>
    <message>
        <source>Pangram</source>
        <translation>全字母句</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>段落</translation>
    </message>
    <message>
        <source>Digits &amp; Symbols</source>
        <translation>數字與符號</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Line height</source>
        <translation>行高</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>間距</translation>
    </message>
    <message>
        <source>Letter spacing (px)</source>
        <translation>字元間距 (px)</translation>
    </message>
    <message>
        <source>Line height and letter spacing</source>
        <translation>行高與字元間距</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>OpenType features</source>
        <translation>OpenType 功能</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>反轉</translation>
    </message>
    <message>
        <source>Swap preview foreground and background</source>
        <translation>互換預覽的前景色與背景色</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Reset text preview</source>
        <translation>重設文字預覽</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>上次使用</translation>
    </message>
    <message>
        <source>Features · %1</source>
        <translation>功能 · %1</translation>
    </message>
    <message>
        <source>OpenType features (%1 active)</source>
        <translation>OpenType 功能（已啟用 %1 個）</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>ToggleAllGuidesButton</name>
    <message>
        <source>Hide All</source>
        <translation>全部隱藏</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>全部顯示</translation>
    </message>
</context>
<context>
    <name>VariableAxesBar</name>
    <message>
        <source>Variable font axes may be inactive under the current font backend.</source>
        <translation>在目前的字型後端下，可變字型軸可能無法作用。</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Reset %1 to %2</source>
        <translation>將 %1 重設為 %2</translation>
    </message>
</context>
</TS>
