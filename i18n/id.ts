<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>CharactersTab</name>
    <message>
        <source>Filter glyph, U+code, or name</source>
        <translation>Saring glif, U+kode, atau nama</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Sel</translation>
    </message>
    <message>
        <source>Cell size (dp) — Scroll with Ctrl+Wheel on the grid</source>
        <translation>Ukuran sel (dp) — Ubah dengan Ctrl+roda tetikus di atas kisi</translation>
    </message>
    <message>
        <source>Cell size (dp) — Scroll with Ctrl+Wheel on the grid, double-click to reset</source>
        <translation>Ukuran sel (dp) — Ubah dengan Ctrl+roda tetikus di atas kisi, klik ganda untuk mengatur ulang</translation>
    </message>
    <message>
        <source>Double-click to reset cell size to %1 dp</source>
        <translation>Klik ganda untuk mengembalikan ukuran sel ke %1 dp</translation>
    </message>
    <message>
        <source>No matching characters</source>
        <translation>Tidak ada karakter yang cocok</translation>
    </message>
    <message>
        <source>Clear the filter or switch Unicode block</source>
        <translation>Hapus saringan atau pilih blok Unicode lain</translation>
    </message>
    <message>
        <source>No characters in font</source>
        <translation>Fon tidak berisi karakter</translation>
    </message>
    <message>
        <source>Clear Filter</source>
        <translation>Hapus Saringan</translation>
    </message>
    <message>
        <source>Copy Char</source>
        <translation>Salin Karakter</translation>
    </message>
    <message>
        <source>Send to Text →</source>
        <translation>Kirim ke Teks →</translation>
    </message>
    <message>
        <source>Inspect →</source>
        <translation>Periksa →</translation>
    </message>
    <message>
        <source>Actions ▾</source>
        <translation>Tindakan ▾</translation>
    </message>
    <message>
        <source>Copied '%1' (%2)</source>
        <translation>'%1' disalin (%2)</translation>
    </message>
    <message>
        <source>Copied '%1'</source>
        <translation>'%1' disalin</translation>
    </message>
    <message>
        <source>Click or use arrow keys to select · Enter or double-click to inspect</source>
        <translation>Klik atau gunakan tombol panah untuk memilih · Enter atau klik ganda untuk memeriksa</translation>
    </message>
    <message>
        <source>Click to copy "%1"</source>
        <translation>Klik untuk menyalin "%1"</translation>
    </message>
    <message>
        <source>"%1" — click to copy</source>
        <translation>"%1" — klik untuk menyalin</translation>
    </message>
</context>
<context>
    <name>FontPreviewEdit</name>
    <message>
        <source>Pasted text was truncated to %1 characters</source>
        <translation>Teks yang ditempel dipotong menjadi %1 karakter</translation>
    </message>
</context>
<context>
    <name>FontWidget</name>
    <message>
        <source>Text</source>
        <translation>Teks</translation>
    </message>
    <message>
        <source>Waterfall</source>
        <translation>Air Terjun</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Contoh</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Karakter</translation>
    </message>
    <message>
        <source>Glyph Inspector</source>
        <translation>Inspektur Glif</translation>
    </message>
    <message>
        <source>Glyph Inspector - %1</source>
        <translation>Inspektur Glif - %1</translation>
    </message>
    <message>
        <source>Typography</source>
        <translation>Tipografi</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Ciutkan</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Bentangkan</translation>
    </message>
    <message>
        <source>Copy as Image</source>
        <translation>Salin sebagai Gambar</translation>
    </message>
    <message>
        <source>Save as SVG</source>
        <translation>Simpan sebagai SVG</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Jendela Utama</translation>
    </message>
    <message>
        <source>Font family</source>
        <translation>Keluarga fon</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Gaya</translation>
    </message>
    <message>
        <source>Point size</source>
        <translation>Ukuran poin</translation>
    </message>
</context>
<context>
    <name>GlyphInspectorWidget</name>
    <message>
        <source>Baseline</source>
        <translation>Garis Dasar</translation>
    </message>
    <message>
        <source>Ascent</source>
        <translation>Asenden</translation>
    </message>
    <message>
        <source>Descent</source>
        <translation>Desenden</translation>
    </message>
    <message>
        <source>Cap</source>
        <translation>Kapital</translation>
    </message>
    <message>
        <source>x-Height</source>
        <translation>Tinggi-x</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Garis Bawah</translation>
    </message>
    <message>
        <source>Strike</source>
        <translation>Coretan</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Lebar Maju</translation>
    </message>
    <message>
        <source>Bearings</source>
        <translation>Ruang Sisi</translation>
    </message>
    <message>
        <source>BBox</source>
        <translation>Kotak</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Tengah</translation>
    </message>
    <message>
        <source>Baseline (y = 0) — Horizontal reference line glyphs sit on</source>
        <translation>Garis Dasar (y = 0) — Garis acuan horizontal tempat glif berdiri</translation>
    </message>
    <message>
        <source>Ascent — Maximum height above baseline for font glyphs</source>
        <translation>Asenden — Tinggi maksimum glif fon di atas garis dasar</translation>
    </message>
    <message>
        <source>Descent — Maximum depth below baseline for descenders</source>
        <translation>Desenden — Kedalaman maksimum desender di bawah garis dasar</translation>
    </message>
    <message>
        <source>Cap Height — Height of flat uppercase letters above baseline</source>
        <translation>Tinggi Kapital — Tinggi huruf kapital datar di atas garis dasar</translation>
    </message>
    <message>
        <source>x-Height — Height of lowercase letters (such as 'x')</source>
        <translation>Tinggi-x — Tinggi huruf kecil (seperti 'x')</translation>
    </message>
    <message>
        <source>Underline — Text underline position and thickness</source>
        <translation>Garis Bawah — Posisi dan ketebalan garis bawah teks</translation>
    </message>
    <message>
        <source>Strikeout — Strikethrough position and thickness</source>
        <translation>Coretan — Posisi dan ketebalan garis coret</translation>
    </message>
    <message>
        <source>Advance Width — Origin and horizontal advance to the next glyph</source>
        <translation>Lebar Maju — Titik asal dan jarak maju horizontal ke glif berikutnya</translation>
    </message>
    <message>
        <source>Side Bearings (LSB / RSB) — Space between glyph edges and advance box</source>
        <translation>Ruang Sisi (LSB / RSB) — Jarak antara tepi glif dan batas lebar majunya</translation>
    </message>
    <message>
        <source>Bounding Box — Tight rectangle enclosing the drawn glyph outline</source>
        <translation>Kotak Pembatas — Persegi panjang rapat yang membingkai kontur glif</translation>
    </message>
    <message>
        <source>Center Axis — Vertical midpoint of the preview canvas</source>
        <translation>Sumbu Tengah — Garis vertikal di tengah kanvas pratinjau</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Outline Control Points — On-curve nodes, Bezier handles, and tangents</source>
        <translation>Titik Kendali Kontur — Simpul pada kurva, pegangan Bézier, dan garis singgung</translation>
    </message>
    <message>
        <source>Select a character from the Characters tab</source>
        <translation>Pilih karakter dari tab Karakter</translation>
    </message>
    <message>
        <source>Unicode Information</source>
        <translation>Informasi Unicode</translation>
    </message>
    <message>
        <source>Code Point:</source>
        <translation>Titik Kode:</translation>
    </message>
    <message>
        <source>Decimal:</source>
        <translation>Desimal:</translation>
    </message>
    <message>
        <source>Block:</source>
        <translation>Blok:</translation>
    </message>
    <message>
        <source>Glyph Metrics</source>
        <translation>Metrik Glif</translation>
    </message>
    <message>
        <source>Glyph ID:</source>
        <translation>ID Glif:</translation>
    </message>
    <message>
        <source>Advance Width:</source>
        <translation>Lebar Maju:</translation>
    </message>
    <message>
        <source>Bounding Box:</source>
        <translation>Kotak Pembatas:</translation>
    </message>
    <message>
        <source>Bearings:</source>
        <translation>Ruang Sisi:</translation>
    </message>
    <message>
        <source>Contours:</source>
        <translation>Kontur:</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Titik:</translation>
    </message>
    <message>
        <source>Font Metrics</source>
        <translation>Metrik Fon</translation>
    </message>
    <message>
        <source>Ascent:</source>
        <translation>Asenden:</translation>
    </message>
    <message>
        <source>Descent:</source>
        <translation>Desenden:</translation>
    </message>
    <message>
        <source>Line Gap:</source>
        <translation>Jarak Antarbaris:</translation>
    </message>
    <message>
        <source>Units per Em:</source>
        <translation>Unit per Em:</translation>
    </message>
    <message>
        <source>Underline:</source>
        <translation>Garis Bawah:</translation>
    </message>
    <message>
        <source>Strikeout:</source>
        <translation>Coretan:</translation>
    </message>
    <message>
        <source>Visual Preview</source>
        <translation>Pratinjau Visual</translation>
    </message>
    <message>
        <source>Left %1, Right %2</source>
        <translation>Kiri %1, Kanan %2</translation>
    </message>
    <message>
        <source>pos %1 / thick %2 (FUnits)</source>
        <translation>posisi %1 / tebal %2 (FUnits)</translation>
    </message>
    <message>
        <source>pos %1 / size %2 (FUnits)</source>
        <translation>posisi %1 / ukuran %2 (FUnits)</translation>
    </message>
    <message>
        <source>Underline (pos %1 / thick %2 FUnits) — Text underline position and thickness</source>
        <translation>Garis Bawah (posisi %1 / tebal %2 FUnits) — Posisi dan ketebalan garis bawah teks</translation>
    </message>
    <message>
        <source>Strikeout (pos %1 / size %2 FUnits) — Strikethrough position and thickness</source>
        <translation>Coretan (posisi %1 / ukuran %2 FUnits) — Posisi dan ketebalan garis coret</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Tampilkan Semua</translation>
    </message>
    <message>
        <source>Show all guide lines</source>
        <translation>Tampilkan semua garis bantu</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Sembunyikan Semua</translation>
    </message>
    <message>
        <source>Hide all guide lines</source>
        <translation>Sembunyikan semua garis bantu</translation>
    </message>
</context>
<context>
    <name>OpenTypeFeaturesBar</name>
    <message>
        <source>Clear</source>
        <translation>Bersihkan</translation>
    </message>
    <message>
        <source>Clear OpenType features</source>
        <translation>Bersihkan pengaturan fitur OpenType</translation>
    </message>
    <message>
        <source>default on</source>
        <translation>bawaan aktif</translation>
    </message>
    <message>
        <source>default off</source>
        <translation>bawaan nonaktif</translation>
    </message>
    <message>
        <source>Disabled by Qt while letter spacing is non-zero</source>
        <translation>Dinonaktifkan oleh Qt selama spasi huruf tidak nol</translation>
    </message>
    <message>
        <source>Ligatures disabled while letter spacing ≠ 0</source>
        <translation>Ligatur dinonaktifkan selama spasi huruf ≠ 0</translation>
    </message>
</context>
<context>
    <name>SamplePreviewTab</name>
    <message>
        <source>Default</source>
        <translation>Bawaan</translation>
    </message>
    <message>
        <source>1 Writing System</source>
        <translation>1 Sistem Tulisan</translation>
    </message>
    <message>
        <source>%1 Writing Systems</source>
        <translation>%1 Sistem Tulisan</translation>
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
        <translation>Paragraf</translation>
    </message>
    <message>
        <source>Digits &amp; Symbols</source>
        <translation>Angka &amp; Simbol</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Tinggi</translation>
    </message>
    <message>
        <source>Line height</source>
        <translation>Tinggi baris</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Spasi</translation>
    </message>
    <message>
        <source>Letter spacing (px)</source>
        <translation>Spasi huruf (px)</translation>
    </message>
    <message>
        <source>Line height and letter spacing</source>
        <translation>Tinggi baris dan spasi huruf</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Fitur</translation>
    </message>
    <message>
        <source>OpenType features</source>
        <translation>Fitur OpenType</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Balikkan</translation>
    </message>
    <message>
        <source>Swap preview foreground and background</source>
        <translation>Tukar warna latar depan dan latar belakang pratinjau</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Atur Ulang</translation>
    </message>
    <message>
        <source>Reset text preview</source>
        <translation>Atur ulang pratinjau teks</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Terakhir dipakai</translation>
    </message>
    <message>
        <source>Features · %1</source>
        <translation>Fitur · %1</translation>
    </message>
    <message>
        <source>OpenType features (%1 active)</source>
        <translation>Fitur OpenType (%1 aktif)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Bersihkan</translation>
    </message>
</context>
<context>
    <name>ToggleAllGuidesButton</name>
    <message>
        <source>Hide All</source>
        <translation>Sembunyikan Semua</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Tampilkan Semua</translation>
    </message>
</context>
<context>
    <name>VariableAxesBar</name>
    <message>
        <source>Variable font axes may be inactive under the current font backend.</source>
        <translation>Sumbu fon variabel mungkin tidak berfungsi pada backend fon saat ini.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Atur Ulang</translation>
    </message>
    <message>
        <source>Reset %1 to %2</source>
        <translation>Atur ulang %1 ke %2</translation>
    </message>
</context>
</TS>
