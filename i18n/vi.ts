<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>CharactersTab</name>
    <message>
        <source>Filter glyph, U+code, or name</source>
        <translation>Lọc theo glyph, U+mã hoặc tên</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Ô</translation>
    </message>
    <message>
        <source>Cell size (dp) — Scroll with Ctrl+Wheel on the grid</source>
        <translation>Kích thước ô (dp) — Giữ Ctrl và cuộn chuột trên lưới</translation>
    </message>
    <message>
        <source>Cell size (dp) — Scroll with Ctrl+Wheel on the grid, double-click to reset</source>
        <translation>Kích thước ô (dp) — Giữ Ctrl và cuộn chuột trên lưới, nhấp đúp để đặt lại</translation>
    </message>
    <message>
        <source>Double-click to reset cell size to %1 dp</source>
        <translation>Nhấp đúp để đặt lại kích thước ô về %1 dp</translation>
    </message>
    <message>
        <source>No matching characters</source>
        <translation>Không có ký tự phù hợp</translation>
    </message>
    <message>
        <source>Clear the filter or switch Unicode block</source>
        <translation>Xóa bộ lọc hoặc chọn khối Unicode khác</translation>
    </message>
    <message>
        <source>No characters in font</source>
        <translation>Phông chữ không có ký tự nào</translation>
    </message>
    <message>
        <source>Clear Filter</source>
        <translation>Xóa bộ lọc</translation>
    </message>
    <message>
        <source>Copy Char</source>
        <translation>Sao chép ký tự</translation>
    </message>
    <message>
        <source>Send to Text →</source>
        <translation>Gửi sang Văn bản →</translation>
    </message>
    <message>
        <source>Inspect →</source>
        <translation>Kiểm tra →</translation>
    </message>
    <message>
        <source>Actions ▾</source>
        <translation>Thao tác ▾</translation>
    </message>
    <message>
        <source>Copied '%1' (%2)</source>
        <translation>Đã sao chép “%1” (%2)</translation>
    </message>
    <message>
        <source>Copied '%1'</source>
        <translation>Đã sao chép “%1”</translation>
    </message>
    <message>
        <source>Click or use arrow keys to select · Enter or double-click to inspect</source>
        <translation>Nhấp hoặc dùng phím mũi tên để chọn · Enter hoặc nhấp đúp để kiểm tra</translation>
    </message>
    <message>
        <source>Click to copy "%1"</source>
        <translation>Nhấp để sao chép “%1”</translation>
    </message>
    <message>
        <source>"%1" — click to copy</source>
        <translation>“%1” — nhấp để sao chép</translation>
    </message>
</context>
<context>
    <name>FontPreviewEdit</name>
    <message>
        <source>Pasted text was truncated to %1 characters</source>
        <translation>Văn bản dán vào đã bị cắt còn %1 ký tự</translation>
    </message>
</context>
<context>
    <name>FontWidget</name>
    <message>
        <source>Text</source>
        <translation>Văn bản</translation>
    </message>
    <message>
        <source>Waterfall</source>
        <translation>Thác chữ</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Mẫu</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Ký tự</translation>
    </message>
    <message>
        <source>Glyph Inspector</source>
        <translation>Trình kiểm tra glyph</translation>
    </message>
    <message>
        <source>Glyph Inspector - %1</source>
        <translation>Trình kiểm tra glyph - %1</translation>
    </message>
    <message>
        <source>Typography</source>
        <translation>Nghệ thuật chữ</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Thu gọn</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Mở rộng</translation>
    </message>
    <message>
        <source>Copy as Image</source>
        <translation>Sao chép dạng ảnh</translation>
    </message>
    <message>
        <source>Save as SVG</source>
        <translation>Lưu dạng SVG</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Cửa sổ chính</translation>
    </message>
    <message>
        <source>Font family</source>
        <translation>Họ phông chữ</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Kiểu</translation>
    </message>
    <message>
        <source>Point size</source>
        <translation>Cỡ chữ</translation>
    </message>
</context>
<context>
    <name>GlyphInspectorWidget</name>
    <message>
        <source>Baseline</source>
        <translation>Đường cơ sở</translation>
    </message>
    <message>
        <source>Ascent</source>
        <translation>Phần trên</translation>
    </message>
    <message>
        <source>Descent</source>
        <translation>Phần dưới</translation>
    </message>
    <message>
        <source>Cap</source>
        <translation>Chữ hoa</translation>
    </message>
    <message>
        <source>x-Height</source>
        <translation>Chiều cao x</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Gạch chân</translation>
    </message>
    <message>
        <source>Strike</source>
        <translation>Gạch ngang</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Bước tiến</translation>
    </message>
    <message>
        <source>Bearings</source>
        <translation>Lề bên</translation>
    </message>
    <message>
        <source>BBox</source>
        <translation>Khung bao</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Tâm</translation>
    </message>
    <message>
        <source>Baseline (y = 0) — Horizontal reference line glyphs sit on</source>
        <translation>Đường cơ sở (y = 0) — Đường tham chiếu ngang mà các glyph đặt lên</translation>
    </message>
    <message>
        <source>Ascent — Maximum height above baseline for font glyphs</source>
        <translation>Phần trên (ascent) — Chiều cao tối đa của các glyph trong phông phía trên đường cơ sở</translation>
    </message>
    <message>
        <source>Descent — Maximum depth below baseline for descenders</source>
        <translation>Phần dưới (descent) — Độ sâu tối đa của nét thòng phía dưới đường cơ sở</translation>
    </message>
    <message>
        <source>Cap Height — Height of flat uppercase letters above baseline</source>
        <translation>Chiều cao chữ hoa — Chiều cao của chữ in hoa đỉnh phẳng phía trên đường cơ sở</translation>
    </message>
    <message>
        <source>x-Height — Height of lowercase letters (such as 'x')</source>
        <translation>Chiều cao x — Chiều cao của chữ thường (như 'x')</translation>
    </message>
    <message>
        <source>Underline — Text underline position and thickness</source>
        <translation>Gạch chân — Vị trí và độ dày của đường gạch chân</translation>
    </message>
    <message>
        <source>Strikeout — Strikethrough position and thickness</source>
        <translation>Gạch ngang — Vị trí và độ dày của đường gạch ngang</translation>
    </message>
    <message>
        <source>Advance Width — Origin and horizontal advance to the next glyph</source>
        <translation>Độ rộng bước tiến — Gốc tọa độ và bước tiến ngang đến glyph kế tiếp</translation>
    </message>
    <message>
        <source>Side Bearings (LSB / RSB) — Space between glyph edges and advance box</source>
        <translation>Lề bên (LSB / RSB) — Khoảng trống giữa mép glyph và khung bước tiến</translation>
    </message>
    <message>
        <source>Bounding Box — Tight rectangle enclosing the drawn glyph outline</source>
        <translation>Khung bao — Hình chữ nhật nhỏ nhất bao quanh đường viền đã vẽ của glyph</translation>
    </message>
    <message>
        <source>Center Axis — Vertical midpoint of the preview canvas</source>
        <translation>Trục giữa — Đường dọc ở chính giữa vùng xem trước</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Đường viền</translation>
    </message>
    <message>
        <source>Outline Control Points — On-curve nodes, Bezier handles, and tangents</source>
        <translation>Điểm điều khiển đường viền — Nút trên đường cong, tay nắm Bézier và tiếp tuyến</translation>
    </message>
    <message>
        <source>Select a character from the Characters tab</source>
        <translation>Hãy chọn một ký tự trong thẻ Ký tự</translation>
    </message>
    <message>
        <source>Unicode Information</source>
        <translation>Thông tin Unicode</translation>
    </message>
    <message>
        <source>Code Point:</source>
        <translation>Điểm mã:</translation>
    </message>
    <message>
        <source>Decimal:</source>
        <translation>Thập phân:</translation>
    </message>
    <message>
        <source>Block:</source>
        <translation>Khối:</translation>
    </message>
    <message>
        <source>Glyph Metrics</source>
        <translation>Thông số glyph</translation>
    </message>
    <message>
        <source>Glyph ID:</source>
        <translation>ID glyph:</translation>
    </message>
    <message>
        <source>Advance Width:</source>
        <translation>Độ rộng bước tiến:</translation>
    </message>
    <message>
        <source>Bounding Box:</source>
        <translation>Khung bao:</translation>
    </message>
    <message>
        <source>Bearings:</source>
        <translation>Lề bên:</translation>
    </message>
    <message>
        <source>Contours:</source>
        <translation>Số đường viền:</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Số điểm:</translation>
    </message>
    <message>
        <source>Font Metrics</source>
        <translation>Thông số phông chữ</translation>
    </message>
    <message>
        <source>Ascent:</source>
        <translation>Phần trên:</translation>
    </message>
    <message>
        <source>Descent:</source>
        <translation>Phần dưới:</translation>
    </message>
    <message>
        <source>Line Gap:</source>
        <translation>Khoảng cách dòng:</translation>
    </message>
    <message>
        <source>Units per Em:</source>
        <translation>Đơn vị mỗi em:</translation>
    </message>
    <message>
        <source>Underline:</source>
        <translation>Gạch chân:</translation>
    </message>
    <message>
        <source>Strikeout:</source>
        <translation>Gạch ngang:</translation>
    </message>
    <message>
        <source>Visual Preview</source>
        <translation>Xem trước trực quan</translation>
    </message>
    <message>
        <source>Left %1, Right %2</source>
        <translation>Trái %1, phải %2</translation>
    </message>
    <message>
        <source>pos %1 / thick %2 (FUnits)</source>
        <translation>vị trí %1 / dày %2 (FUnits)</translation>
    </message>
    <message>
        <source>pos %1 / size %2 (FUnits)</source>
        <translation>vị trí %1 / cỡ %2 (FUnits)</translation>
    </message>
    <message>
        <source>Underline (pos %1 / thick %2 FUnits) — Text underline position and thickness</source>
        <translation>Gạch chân (vị trí %1 / dày %2 FUnits) — Vị trí và độ dày của đường gạch chân</translation>
    </message>
    <message>
        <source>Strikeout (pos %1 / size %2 FUnits) — Strikethrough position and thickness</source>
        <translation>Gạch ngang (vị trí %1 / cỡ %2 FUnits) — Vị trí và độ dày của đường gạch ngang</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Hiện tất cả</translation>
    </message>
    <message>
        <source>Show all guide lines</source>
        <translation>Hiện tất cả đường gióng</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Ẩn tất cả</translation>
    </message>
    <message>
        <source>Hide all guide lines</source>
        <translation>Ẩn tất cả đường gióng</translation>
    </message>
</context>
<context>
    <name>OpenTypeFeaturesBar</name>
    <message>
        <source>Clear</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Clear OpenType features</source>
        <translation>Xóa các tính năng OpenType</translation>
    </message>
    <message>
        <source>default on</source>
        <translation>mặc định bật</translation>
    </message>
    <message>
        <source>default off</source>
        <translation>mặc định tắt</translation>
    </message>
    <message>
        <source>Disabled by Qt while letter spacing is non-zero</source>
        <translation>Bị Qt tắt khi khoảng cách chữ khác 0</translation>
    </message>
    <message>
        <source>Ligatures disabled while letter spacing ≠ 0</source>
        <translation>Đã tắt chữ ghép khi khoảng cách chữ ≠ 0</translation>
    </message>
</context>
<context>
    <name>SamplePreviewTab</name>
    <message>
        <source>Default</source>
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>1 Writing System</source>
        <translation>1 hệ chữ viết</translation>
    </message>
    <message>
        <source>%1 Writing Systems</source>
        <translation>%1 hệ chữ viết</translation>
    </message>
</context>
<context>
    <name>TextPreviewTab</name>
    <message>
        <source>Pangram</source>
        <translation>Câu pangram</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Đoạn văn</translation>
    </message>
    <message>
        <source>Digits &amp; Symbols</source>
        <translation>Chữ số và ký hiệu</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Chiều cao</translation>
    </message>
    <message>
        <source>Line height</source>
        <translation>Chiều cao dòng</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Khoảng cách</translation>
    </message>
    <message>
        <source>Letter spacing (px)</source>
        <translation>Khoảng cách chữ (px)</translation>
    </message>
    <message>
        <source>Line height and letter spacing</source>
        <translation>Chiều cao dòng và khoảng cách chữ</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Tính năng</translation>
    </message>
    <message>
        <source>OpenType features</source>
        <translation>Tính năng OpenType</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Đảo màu</translation>
    </message>
    <message>
        <source>Swap preview foreground and background</source>
        <translation>Hoán đổi màu chữ và màu nền của vùng xem trước</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>Reset text preview</source>
        <translation>Đặt lại vùng xem trước văn bản</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Dùng gần đây</translation>
    </message>
    <message>
        <source>Features · %1</source>
        <translation>Tính năng · %1</translation>
    </message>
    <message>
        <source>OpenType features (%1 active)</source>
        <translation>Tính năng OpenType (%1 đang bật)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Xóa</translation>
    </message>
</context>
<context>
    <name>ToggleAllGuidesButton</name>
    <message>
        <source>Hide All</source>
        <translation>Ẩn tất cả</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Hiện tất cả</translation>
    </message>
</context>
<context>
    <name>VariableAxesBar</name>
    <message>
        <source>Variable font axes may be inactive under the current font backend.</source>
        <translation>Các trục của phông chữ biến thiên có thể không hoạt động với bộ máy phông chữ hiện tại.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>Reset %1 to %2</source>
        <translation>Đặt lại %1 về %2</translation>
    </message>
</context>
</TS>
