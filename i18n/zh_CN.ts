<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CharactersTab</name>
    <message>
        <source>Filter glyph, U+code, or name</source>
        <translation>按字形、U+码位或名称筛选</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>单元格</translation>
    </message>
    <message>
        <source>Cell size (dp) — Scroll with Ctrl+Wheel on the grid</source>
        <translation>单元格大小 (dp) — 在网格上按住 Ctrl 滚动滚轮调整</translation>
    </message>
    <message>
        <source>Cell size (dp) — Scroll with Ctrl+Wheel on the grid, double-click to reset</source>
        <translation>单元格大小 (dp) — 在网格上按住 Ctrl 滚动滚轮调整，双击重置</translation>
    </message>
    <message>
        <source>Double-click to reset cell size to %1 dp</source>
        <translation>双击将单元格大小重置为 %1 dp</translation>
    </message>
    <message>
        <source>No matching characters</source>
        <translation>没有匹配的字符</translation>
    </message>
    <message>
        <source>Clear the filter or switch Unicode block</source>
        <translation>请清除筛选条件或切换 Unicode 区块</translation>
    </message>
    <message>
        <source>No characters in font</source>
        <translation>字体中没有字符</translation>
    </message>
    <message>
        <source>Clear Filter</source>
        <translation>清除筛选</translation>
    </message>
    <message>
        <source>Copy Char</source>
        <translation>复制字符</translation>
    </message>
    <message>
        <source>Send to Text →</source>
        <translation>发送到文本 →</translation>
    </message>
    <message>
        <source>Inspect →</source>
        <translation>检查 →</translation>
    </message>
    <message>
        <source>Actions ▾</source>
        <translation>操作 ▾</translation>
    </message>
    <message>
        <source>Copied '%1' (%2)</source>
        <translation>已复制“%1”（%2）</translation>
    </message>
    <message>
        <source>Copied '%1'</source>
        <translation>已复制“%1”</translation>
    </message>
    <message>
        <source>Click or use arrow keys to select · Enter or double-click to inspect</source>
        <translation>单击或使用方向键选择 · 按 Enter 或双击进行检查</translation>
    </message>
    <message>
        <source>Click to copy "%1"</source>
        <translation>单击复制“%1”</translation>
    </message>
    <message>
        <source>"%1" — click to copy</source>
        <translation>“%1”— 单击复制</translation>
    </message>
</context>
<context>
    <name>FontPreviewEdit</name>
    <message>
        <source>Pasted text was truncated to %1 characters</source>
        <translation>粘贴的文本已截断为 %1 个字符</translation>
    </message>
</context>
<context>
    <name>FontWidget</name>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Waterfall</source>
        <translation>瀑布</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>样本</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>字符</translation>
    </message>
    <message>
        <source>Glyph Inspector</source>
        <translation>字形检查器</translation>
    </message>
    <message>
        <source>Glyph Inspector - %1</source>
        <translation>字形检查器 - %1</translation>
    </message>
    <message>
        <source>Typography</source>
        <translation>排版</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>折叠</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>展开</translation>
    </message>
    <message>
        <source>Copy as Image</source>
        <translation>复制为图像</translation>
    </message>
    <message>
        <source>Save as SVG</source>
        <translation>另存为 SVG</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>主窗口</translation>
    </message>
    <message>
        <source>Font family</source>
        <translation>字体族</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>样式</translation>
    </message>
    <message>
        <source>Point size</source>
        <translation>字号</translation>
    </message>
</context>
<context>
    <name>GlyphInspectorWidget</name>
    <message>
        <source>Baseline</source>
        <translation>基线</translation>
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
        <translation>大写高度</translation>
    </message>
    <message>
        <source>x-Height</source>
        <translation>x 字高</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下划线</translation>
    </message>
    <message>
        <source>Strike</source>
        <translation>删除线</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>步进</translation>
    </message>
    <message>
        <source>Bearings</source>
        <translation>侧边距</translation>
    </message>
    <message>
        <source>BBox</source>
        <translation>边界框</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中心</translation>
    </message>
    <message>
        <source>Baseline (y = 0) — Horizontal reference line glyphs sit on</source>
        <translation>基线 (y = 0) — 字形所依托的水平参考线</translation>
    </message>
    <message>
        <source>Ascent — Maximum height above baseline for font glyphs</source>
        <translation>上升部 — 字体中字形在基线以上的最大高度</translation>
    </message>
    <message>
        <source>Descent — Maximum depth below baseline for descenders</source>
        <translation>下降部 — 下伸部在基线以下的最大深度</translation>
    </message>
    <message>
        <source>Cap Height — Height of flat uppercase letters above baseline</source>
        <translation>大写高度 — 平顶大写字母在基线以上的高度</translation>
    </message>
    <message>
        <source>x-Height — Height of lowercase letters (such as 'x')</source>
        <translation>x 字高 — 小写字母（如“x”）的高度</translation>
    </message>
    <message>
        <source>Underline — Text underline position and thickness</source>
        <translation>下划线 — 文本下划线的位置和粗细</translation>
    </message>
    <message>
        <source>Strikeout — Strikethrough position and thickness</source>
        <translation>删除线 — 删除线的位置和粗细</translation>
    </message>
    <message>
        <source>Advance Width — Origin and horizontal advance to the next glyph</source>
        <translation>步进宽度 — 原点及到下一个字形的水平步进</translation>
    </message>
    <message>
        <source>Side Bearings (LSB / RSB) — Space between glyph edges and advance box</source>
        <translation>侧边距 (LSB / RSB) — 字形边缘与步进框之间的空白</translation>
    </message>
    <message>
        <source>Bounding Box — Tight rectangle enclosing the drawn glyph outline</source>
        <translation>边界框 — 紧密包围所绘字形轮廓的矩形</translation>
    </message>
    <message>
        <source>Center Axis — Vertical midpoint of the preview canvas</source>
        <translation>中心轴 — 预览画布的垂直中线</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>轮廓</translation>
    </message>
    <message>
        <source>Outline Control Points — On-curve nodes, Bezier handles, and tangents</source>
        <translation>轮廓控制点 — 曲线上的节点、贝塞尔控制柄和切线</translation>
    </message>
    <message>
        <source>Select a character from the Characters tab</source>
        <translation>请从“字符”标签页选择一个字符</translation>
    </message>
    <message>
        <source>Unicode Information</source>
        <translation>Unicode 信息</translation>
    </message>
    <message>
        <source>Code Point:</source>
        <translation>码位：</translation>
    </message>
    <message>
        <source>Decimal:</source>
        <translation>十进制：</translation>
    </message>
    <message>
        <source>Block:</source>
        <translation>区块：</translation>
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
        <translation>步进宽度：</translation>
    </message>
    <message>
        <source>Bounding Box:</source>
        <translation>边界框：</translation>
    </message>
    <message>
        <source>Bearings:</source>
        <translation>侧边距：</translation>
    </message>
    <message>
        <source>Contours:</source>
        <translation>轮廓数：</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>点数：</translation>
    </message>
    <message>
        <source>Font Metrics</source>
        <translation>字体度量</translation>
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
        <translation>行间距：</translation>
    </message>
    <message>
        <source>Units per Em:</source>
        <translation>每 em 单位数：</translation>
    </message>
    <message>
        <source>Underline:</source>
        <translation>下划线：</translation>
    </message>
    <message>
        <source>Strikeout:</source>
        <translation>删除线：</translation>
    </message>
    <message>
        <source>Visual Preview</source>
        <translation>可视化预览</translation>
    </message>
    <message>
        <source>Left %1, Right %2</source>
        <translation>左 %1，右 %2</translation>
    </message>
    <message>
        <source>pos %1 / thick %2 (FUnits)</source>
        <translation>位置 %1 / 粗细 %2 (FUnits)</translation>
    </message>
    <message>
        <source>pos %1 / size %2 (FUnits)</source>
        <translation>位置 %1 / 大小 %2 (FUnits)</translation>
    </message>
    <message>
        <source>Underline (pos %1 / thick %2 FUnits) — Text underline position and thickness</source>
        <translation>下划线（位置 %1 / 粗细 %2 FUnits）— 文本下划线的位置和粗细</translation>
    </message>
    <message>
        <source>Strikeout (pos %1 / size %2 FUnits) — Strikethrough position and thickness</source>
        <translation>删除线（位置 %1 / 大小 %2 FUnits）— 删除线的位置和粗细</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>全部显示</translation>
    </message>
    <message>
        <source>Show all guide lines</source>
        <translation>显示所有参考线</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>全部隐藏</translation>
    </message>
    <message>
        <source>Hide all guide lines</source>
        <translation>隐藏所有参考线</translation>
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
        <translation>清除 OpenType 特性</translation>
    </message>
    <message>
        <source>default on</source>
        <translation>默认开启</translation>
    </message>
    <message>
        <source>default off</source>
        <translation>默认关闭</translation>
    </message>
    <message>
        <source>Disabled by Qt while letter spacing is non-zero</source>
        <translation>字母间距不为零时被 Qt 禁用</translation>
    </message>
    <message>
        <source>Ligatures disabled while letter spacing ≠ 0</source>
        <translation>字母间距 ≠ 0 时连字已禁用</translation>
    </message>
</context>
<context>
    <name>SamplePreviewTab</name>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>1 Writing System</source>
        <translation>1 种书写系统</translation>
    </message>
    <message>
        <source>%1 Writing Systems</source>
        <translation>%1 种书写系统</translation>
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
        <translation>数字和符号</translation>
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
        <translation>间距</translation>
    </message>
    <message>
        <source>Letter spacing (px)</source>
        <translation>字母间距 (px)</translation>
    </message>
    <message>
        <source>Line height and letter spacing</source>
        <translation>行高和字母间距</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>特性</translation>
    </message>
    <message>
        <source>OpenType features</source>
        <translation>OpenType 特性</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>反色</translation>
    </message>
    <message>
        <source>Swap preview foreground and background</source>
        <translation>交换预览的前景色和背景色</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Reset text preview</source>
        <translation>重置文本预览</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>上次使用</translation>
    </message>
    <message>
        <source>Features · %1</source>
        <translation>特性 · %1</translation>
    </message>
    <message>
        <source>OpenType features (%1 active)</source>
        <translation>OpenType 特性（已启用 %1 个）</translation>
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
        <translation>全部隐藏</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>全部显示</translation>
    </message>
</context>
<context>
    <name>VariableAxesBar</name>
    <message>
        <source>Variable font axes may be inactive under the current font backend.</source>
        <translation>在当前字体后端下，可变字体轴可能不起作用。</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Reset %1 to %2</source>
        <translation>将 %1 重置为 %2</translation>
    </message>
</context>
</TS>
