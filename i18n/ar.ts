<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>CharactersTab</name>
    <message>
        <source>Filter glyph, U+code, or name</source>
        <translation>تصفية حسب الرسم الحرفي أو رمز U+ أو الاسم</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>الخلية</translation>
    </message>
    <message>
        <source>Cell size (dp) — Scroll with Ctrl+Wheel on the grid</source>
        <translation>حجم الخلية (dp) — غيّره باستخدام Ctrl+عجلة الفأرة فوق الشبكة</translation>
    </message>
    <message>
        <source>Cell size (dp) — Scroll with Ctrl+Wheel on the grid, double-click to reset</source>
        <translation>حجم الخلية (dp) — غيّره باستخدام Ctrl+عجلة الفأرة فوق الشبكة، وانقر نقرًا مزدوجًا لإعادة تعيينه</translation>
    </message>
    <message>
        <source>Double-click to reset cell size to %1 dp</source>
        <translation>انقر نقرًا مزدوجًا لإعادة حجم الخلية إلى &#x2068;%1 dp&#x2069;</translation>
    </message>
    <message>
        <source>No matching characters</source>
        <translation>لا توجد أحرف مطابقة</translation>
    </message>
    <message>
        <source>Clear the filter or switch Unicode block</source>
        <translation>امسح عامل التصفية أو اختر كتلة Unicode أخرى</translation>
    </message>
    <message>
        <source>No characters in font</source>
        <translation>لا يحتوي الخط على أي أحرف</translation>
    </message>
    <message>
        <source>Clear Filter</source>
        <translation>مسح التصفية</translation>
    </message>
    <message>
        <source>Copy Char</source>
        <translation>نسخ الحرف</translation>
    </message>
    <message>
        <source>Send to Text →</source>
        <translation>إرسال إلى النص →</translation>
    </message>
    <message>
        <source>Inspect →</source>
        <translation>فحص →</translation>
    </message>
    <message>
        <source>Actions ▾</source>
        <translation>إجراءات ▾</translation>
    </message>
    <message>
        <source>Copied '%1' (%2)</source>
        <translation>تم نسخ «&#x2068;%1&#x2069;» (&#x2068;%2&#x2069;)</translation>
    </message>
    <message>
        <source>Copied '%1'</source>
        <translation>تم نسخ «&#x2068;%1&#x2069;»</translation>
    </message>
    <message>
        <source>Click or use arrow keys to select · Enter or double-click to inspect</source>
        <translation>انقر أو استخدم مفاتيح الأسهم للتحديد · Enter أو النقر المزدوج للفحص</translation>
    </message>
    <message>
        <source>Click to copy "%1"</source>
        <translation>انقر لنسخ «&#x2068;%1&#x2069;»</translation>
    </message>
    <message>
        <source>"%1" — click to copy</source>
        <translation>«&#x2068;%1&#x2069;» — انقر للنسخ</translation>
    </message>
</context>
<context>
    <name>FontPreviewEdit</name>
    <message>
        <source>Pasted text was truncated to %1 characters</source>
        <translation>تم اقتطاع النص الملصق إلى &#x2068;%1&#x2069; حرف</translation>
    </message>
</context>
<context>
    <name>FontWidget</name>
    <message>
        <source>Text</source>
        <translation>النص</translation>
    </message>
    <message>
        <source>Waterfall</source>
        <translation>الشلال</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>العيّنة</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>الأحرف</translation>
    </message>
    <message>
        <source>Glyph Inspector</source>
        <translation>فاحص الرسوم الحرفية</translation>
    </message>
    <message>
        <source>Glyph Inspector - %1</source>
        <translation>فاحص الرسوم الحرفية - &#x2068;%1&#x2069;</translation>
    </message>
    <message>
        <source>Typography</source>
        <translation>الطباعة</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>طيّ</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>توسيع</translation>
    </message>
    <message>
        <source>Copy as Image</source>
        <translation>نسخ كصورة</translation>
    </message>
    <message>
        <source>Save as SVG</source>
        <translation>حفظ بتنسيق SVG</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>النافذة الرئيسية</translation>
    </message>
    <message>
        <source>Font family</source>
        <translation>عائلة الخط</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>النمط</translation>
    </message>
    <message>
        <source>Point size</source>
        <translation>الحجم بالنقاط</translation>
    </message>
</context>
<context>
    <name>GlyphInspectorWidget</name>
    <message>
        <source>Baseline</source>
        <translation>خط الأساس</translation>
    </message>
    <message>
        <source>Ascent</source>
        <translation>الصعود</translation>
    </message>
    <message>
        <source>Descent</source>
        <translation>النزول</translation>
    </message>
    <message>
        <source>Cap</source>
        <translation>الأحرف الكبيرة</translation>
    </message>
    <message>
        <source>x-Height</source>
        <translation>ارتفاع x</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>التسطير</translation>
    </message>
    <message>
        <source>Strike</source>
        <translation>الشطب</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>التقدّم</translation>
    </message>
    <message>
        <source>Bearings</source>
        <translation>الهوامش</translation>
    </message>
    <message>
        <source>BBox</source>
        <translation>الإطار</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>المركز</translation>
    </message>
    <message>
        <source>Baseline (y = 0) — Horizontal reference line glyphs sit on</source>
        <translation>خط الأساس (y = 0) — الخط المرجعي الأفقي الذي ترتكز عليه الرسوم الحرفية</translation>
    </message>
    <message>
        <source>Ascent — Maximum height above baseline for font glyphs</source>
        <translation>الصعود — أقصى ارتفاع لرسوم الخط الحرفية فوق خط الأساس</translation>
    </message>
    <message>
        <source>Descent — Maximum depth below baseline for descenders</source>
        <translation>النزول — أقصى عمق للأجزاء النازلة تحت خط الأساس</translation>
    </message>
    <message>
        <source>Cap Height — Height of flat uppercase letters above baseline</source>
        <translation>ارتفاع الأحرف الكبيرة — ارتفاع الأحرف الكبيرة المسطّحة فوق خط الأساس</translation>
    </message>
    <message>
        <source>x-Height — Height of lowercase letters (such as 'x')</source>
        <translation>ارتفاع x — ارتفاع الأحرف الصغيرة (مثل 'x')</translation>
    </message>
    <message>
        <source>Underline — Text underline position and thickness</source>
        <translation>التسطير — موضع خط تسطير النص وسُمكه</translation>
    </message>
    <message>
        <source>Strikeout — Strikethrough position and thickness</source>
        <translation>الشطب — موضع خط الشطب وسُمكه</translation>
    </message>
    <message>
        <source>Advance Width — Origin and horizontal advance to the next glyph</source>
        <translation>عرض التقدّم — نقطة الأصل والتقدّم الأفقي حتى الرسم الحرفي التالي</translation>
    </message>
    <message>
        <source>Side Bearings (LSB / RSB) — Space between glyph edges and advance box</source>
        <translation>الهوامش الجانبية (LSB / RSB) — المسافة بين حواف الرسم الحرفي وحدود عرض التقدّم</translation>
    </message>
    <message>
        <source>Bounding Box — Tight rectangle enclosing the drawn glyph outline</source>
        <translation>المربع المحيط — أصغر مستطيل يحيط بمخطط الرسم الحرفي المرسوم</translation>
    </message>
    <message>
        <source>Center Axis — Vertical midpoint of the preview canvas</source>
        <translation>المحور المركزي — الخط العمودي في منتصف لوحة المعاينة</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>المخطط</translation>
    </message>
    <message>
        <source>Outline Control Points — On-curve nodes, Bezier handles, and tangents</source>
        <translation>نقاط التحكم في المخطط — العُقد على المنحنى ومقابض بيزييه والمماسّات</translation>
    </message>
    <message>
        <source>Select a character from the Characters tab</source>
        <translation>حدّد حرفًا من علامة التبويب «الأحرف»</translation>
    </message>
    <message>
        <source>Unicode Information</source>
        <translation>معلومات Unicode</translation>
    </message>
    <message>
        <source>Code Point:</source>
        <translation>نقطة الترميز:</translation>
    </message>
    <message>
        <source>Decimal:</source>
        <translation>عشري:</translation>
    </message>
    <message>
        <source>Block:</source>
        <translation>الكتلة:</translation>
    </message>
    <message>
        <source>Glyph Metrics</source>
        <translation>مقاييس الرسم الحرفي</translation>
    </message>
    <message>
        <source>Glyph ID:</source>
        <translation>معرّف الرسم الحرفي:</translation>
    </message>
    <message>
        <source>Advance Width:</source>
        <translation>عرض التقدّم:</translation>
    </message>
    <message>
        <source>Bounding Box:</source>
        <translation>المربع المحيط:</translation>
    </message>
    <message>
        <source>Bearings:</source>
        <translation>الهوامش الجانبية:</translation>
    </message>
    <message>
        <source>Contours:</source>
        <translation>المحيطات:</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>النقاط:</translation>
    </message>
    <message>
        <source>Font Metrics</source>
        <translation>مقاييس الخط</translation>
    </message>
    <message>
        <source>Ascent:</source>
        <translation>الصعود:</translation>
    </message>
    <message>
        <source>Descent:</source>
        <translation>النزول:</translation>
    </message>
    <message>
        <source>Line Gap:</source>
        <translation>الفراغ بين الأسطر:</translation>
    </message>
    <message>
        <source>Units per Em:</source>
        <translation>الوحدات لكل em:</translation>
    </message>
    <message>
        <source>Underline:</source>
        <translation>التسطير:</translation>
    </message>
    <message>
        <source>Strikeout:</source>
        <translation>الشطب:</translation>
    </message>
    <message>
        <source>Visual Preview</source>
        <translation>المعاينة المرئية</translation>
    </message>
    <message>
        <source>Left %1, Right %2</source>
        <translation>يسار &#x2068;%1&#x2069;، يمين &#x2068;%2&#x2069;</translation>
    </message>
    <message>
        <source>pos %1 / thick %2 (FUnits)</source>
        <translation>الموضع &#x2068;%1&#x2069; / السُمك &#x2068;%2&#x2069; (FUnits)</translation>
    </message>
    <message>
        <source>pos %1 / size %2 (FUnits)</source>
        <translation>الموضع &#x2068;%1&#x2069; / الحجم &#x2068;%2&#x2069; (FUnits)</translation>
    </message>
    <message>
        <source>Underline (pos %1 / thick %2 FUnits) — Text underline position and thickness</source>
        <translation>التسطير (الموضع &#x2068;%1&#x2069; / السُمك &#x2068;%2&#x2069; FUnits) — موضع خط تسطير النص وسُمكه</translation>
    </message>
    <message>
        <source>Strikeout (pos %1 / size %2 FUnits) — Strikethrough position and thickness</source>
        <translation>الشطب (الموضع &#x2068;%1&#x2069; / الحجم &#x2068;%2&#x2069; FUnits) — موضع خط الشطب وسُمكه</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>إظهار الكل</translation>
    </message>
    <message>
        <source>Show all guide lines</source>
        <translation>إظهار كل الخطوط الإرشادية</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>إخفاء الكل</translation>
    </message>
    <message>
        <source>Hide all guide lines</source>
        <translation>إخفاء كل الخطوط الإرشادية</translation>
    </message>
</context>
<context>
    <name>OpenTypeFeaturesBar</name>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Clear OpenType features</source>
        <translation>مسح إعدادات ميزات OpenType</translation>
    </message>
    <message>
        <source>default on</source>
        <translation>مفعّلة افتراضيًا</translation>
    </message>
    <message>
        <source>default off</source>
        <translation>معطّلة افتراضيًا</translation>
    </message>
    <message>
        <source>Disabled by Qt while letter spacing is non-zero</source>
        <translation>يعطّلها Qt ما دام تباعد الأحرف غير صفري</translation>
    </message>
    <message>
        <source>Ligatures disabled while letter spacing ≠ 0</source>
        <translation>الحروف المركّبة معطّلة ما دام تباعد الأحرف ≠ 0</translation>
    </message>
</context>
<context>
    <name>SamplePreviewTab</name>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>1 Writing System</source>
        <translation>نظام كتابة واحد</translation>
    </message>
    <message>
        <source>%1 Writing Systems</source>
        <translation>أنظمة الكتابة: &#x2068;%1&#x2069;</translation>
    </message>
</context>
<context>
    <name>TextPreviewTab</name>
    <message>
        <source>Pangram</source>
        <translation>جملة جامعة</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>فقرة</translation>
    </message>
    <message>
        <source>Digits &amp; Symbols</source>
        <translation>أرقام ورموز</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <source>Line height</source>
        <translation>ارتفاع السطر</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>التباعد</translation>
    </message>
    <message>
        <source>Letter spacing (px)</source>
        <translation>تباعد الأحرف (px)</translation>
    </message>
    <message>
        <source>Line height and letter spacing</source>
        <translation>ارتفاع السطر وتباعد الأحرف</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>الميزات</translation>
    </message>
    <message>
        <source>OpenType features</source>
        <translation>ميزات OpenType</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>عكس</translation>
    </message>
    <message>
        <source>Swap preview foreground and background</source>
        <translation>تبديل لوني المقدّمة والخلفية في المعاينة</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Reset text preview</source>
        <translation>إعادة تعيين معاينة النص</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>آخر نص مستخدم</translation>
    </message>
    <message>
        <source>Features · %1</source>
        <translation>الميزات · &#x2068;%1&#x2069;</translation>
    </message>
    <message>
        <source>OpenType features (%1 active)</source>
        <translation>ميزات OpenType (&#x2068;%1&#x2069; مفعّلة)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
</context>
<context>
    <name>ToggleAllGuidesButton</name>
    <message>
        <source>Hide All</source>
        <translation>إخفاء الكل</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>إظهار الكل</translation>
    </message>
</context>
<context>
    <name>VariableAxesBar</name>
    <message>
        <source>Variable font axes may be inactive under the current font backend.</source>
        <translation>قد لا تعمل محاور الخط المتغيّر مع محرّك الخطوط الحالي.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Reset %1 to %2</source>
        <translation>إعادة تعيين &#x2068;%1&#x2069; إلى &#x2068;%2&#x2069;</translation>
    </message>
</context>
</TS>
