<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>CharactersTab</name>
    <message>
        <source>Filter glyph, U+code, or name</source>
        <translation>グリフ、U+コード、名前で絞り込み</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>セル</translation>
    </message>
    <message>
        <source>Cell size (dp) — Scroll with Ctrl+Wheel on the grid</source>
        <translation>セルサイズ (dp) — グリッド上で Ctrl+ホイールを回して変更</translation>
    </message>
    <message>
        <source>Cell size (dp) — Scroll with Ctrl+Wheel on the grid, double-click to reset</source>
        <translation>セルサイズ (dp) — グリッド上で Ctrl+ホイールを回して変更、ダブルクリックでリセット</translation>
    </message>
    <message>
        <source>Double-click to reset cell size to %1 dp</source>
        <translation>ダブルクリックでセルサイズを %1 dp に戻す</translation>
    </message>
    <message>
        <source>No matching characters</source>
        <translation>一致する文字がありません</translation>
    </message>
    <message>
        <source>Clear the filter or switch Unicode block</source>
        <translation>フィルターを解除するか、Unicode ブロックを切り替えてください</translation>
    </message>
    <message>
        <source>No characters in font</source>
        <translation>このフォントには文字がありません</translation>
    </message>
    <message>
        <source>Clear Filter</source>
        <translation>フィルターを解除</translation>
    </message>
    <message>
        <source>Copy Char</source>
        <translation>文字をコピー</translation>
    </message>
    <message>
        <source>Send to Text →</source>
        <translation>テキストへ送る →</translation>
    </message>
    <message>
        <source>Inspect →</source>
        <translation>詳細を表示 →</translation>
    </message>
    <message>
        <source>Actions ▾</source>
        <translation>操作 ▾</translation>
    </message>
    <message>
        <source>Copied '%1' (%2)</source>
        <translation>「%1」をコピーしました (%2)</translation>
    </message>
    <message>
        <source>Copied '%1'</source>
        <translation>「%1」をコピーしました</translation>
    </message>
    <message>
        <source>Click or use arrow keys to select · Enter or double-click to inspect</source>
        <translation>クリックまたは矢印キーで選択 · Enter またはダブルクリックで詳細を表示</translation>
    </message>
    <message>
        <source>Click to copy "%1"</source>
        <translation>クリックして「%1」をコピー</translation>
    </message>
    <message>
        <source>"%1" — click to copy</source>
        <translation>「%1」— クリックしてコピー</translation>
    </message>
</context>
<context>
    <name>FontPreviewEdit</name>
    <message>
        <source>Pasted text was truncated to %1 characters</source>
        <translation>貼り付けたテキストを %1 文字に切り詰めました</translation>
    </message>
</context>
<context>
    <name>FontWidget</name>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Waterfall</source>
        <translation>ウォーターフォール</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>サンプル</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Glyph Inspector</source>
        <translation>グリフインスペクター</translation>
    </message>
    <message>
        <source>Glyph Inspector - %1</source>
        <translation>グリフインスペクター - %1</translation>
    </message>
    <message>
        <source>Typography</source>
        <translation>タイポグラフィ</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>折りたたむ</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>展開する</translation>
    </message>
    <message>
        <source>Copy as Image</source>
        <translation>画像としてコピー</translation>
    </message>
    <message>
        <source>Save as SVG</source>
        <translation>SVG として保存</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>メインウィンドウ</translation>
    </message>
    <message>
        <source>Font family</source>
        <translation>フォントファミリー</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>Point size</source>
        <translation>ポイントサイズ</translation>
    </message>
</context>
<context>
    <name>GlyphInspectorWidget</name>
    <message>
        <source>Baseline</source>
        <translation>ベースライン</translation>
    </message>
    <message>
        <source>Ascent</source>
        <translation>アセント</translation>
    </message>
    <message>
        <source>Descent</source>
        <translation>ディセント</translation>
    </message>
    <message>
        <source>Cap</source>
        <translation>キャップハイト</translation>
    </message>
    <message>
        <source>x-Height</source>
        <translation>x ハイト</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下線</translation>
    </message>
    <message>
        <source>Strike</source>
        <translation>取り消し線</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>送り幅</translation>
    </message>
    <message>
        <source>Bearings</source>
        <translation>サイドベアリング</translation>
    </message>
    <message>
        <source>BBox</source>
        <translation>外接矩形</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中心</translation>
    </message>
    <message>
        <source>Baseline (y = 0) — Horizontal reference line glyphs sit on</source>
        <translation>ベースライン (y = 0) — グリフが載る水平の基準線</translation>
    </message>
    <message>
        <source>Ascent — Maximum height above baseline for font glyphs</source>
        <translation>アセント — ベースラインから上の、フォントのグリフの最大の高さ</translation>
    </message>
    <message>
        <source>Descent — Maximum depth below baseline for descenders</source>
        <translation>ディセント — ベースラインから下の、ディセンダーの最大の深さ</translation>
    </message>
    <message>
        <source>Cap Height — Height of flat uppercase letters above baseline</source>
        <translation>キャップハイト — 平らな大文字のベースラインからの高さ</translation>
    </message>
    <message>
        <source>x-Height — Height of lowercase letters (such as 'x')</source>
        <translation>x ハイト — 小文字 ('x' など) の高さ</translation>
    </message>
    <message>
        <source>Underline — Text underline position and thickness</source>
        <translation>下線 — テキストの下線の位置と太さ</translation>
    </message>
    <message>
        <source>Strikeout — Strikethrough position and thickness</source>
        <translation>取り消し線 — 取り消し線の位置と太さ</translation>
    </message>
    <message>
        <source>Advance Width — Origin and horizontal advance to the next glyph</source>
        <translation>送り幅 — 原点と、次のグリフまでの水平方向の送り</translation>
    </message>
    <message>
        <source>Side Bearings (LSB / RSB) — Space between glyph edges and advance box</source>
        <translation>サイドベアリング (LSB / RSB) — グリフの輪郭の端と送り幅の枠との間隔</translation>
    </message>
    <message>
        <source>Bounding Box — Tight rectangle enclosing the drawn glyph outline</source>
        <translation>外接矩形 — 描画されたグリフのアウトラインにぴったり接する矩形</translation>
    </message>
    <message>
        <source>Center Axis — Vertical midpoint of the preview canvas</source>
        <translation>中心軸 — プレビューキャンバスの左右中央を通る垂直線</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>アウトライン</translation>
    </message>
    <message>
        <source>Outline Control Points — On-curve nodes, Bezier handles, and tangents</source>
        <translation>アウトラインの制御点 — オンカーブ点、ベジェハンドル、接線</translation>
    </message>
    <message>
        <source>Select a character from the Characters tab</source>
        <translation>「文字」タブで文字を選択してください</translation>
    </message>
    <message>
        <source>Unicode Information</source>
        <translation>Unicode 情報</translation>
    </message>
    <message>
        <source>Code Point:</source>
        <translation>コードポイント：</translation>
    </message>
    <message>
        <source>Decimal:</source>
        <translation>10 進数：</translation>
    </message>
    <message>
        <source>Block:</source>
        <translation>ブロック：</translation>
    </message>
    <message>
        <source>Glyph Metrics</source>
        <translation>グリフメトリクス</translation>
    </message>
    <message>
        <source>Glyph ID:</source>
        <translation>グリフ ID：</translation>
    </message>
    <message>
        <source>Advance Width:</source>
        <translation>送り幅：</translation>
    </message>
    <message>
        <source>Bounding Box:</source>
        <translation>外接矩形：</translation>
    </message>
    <message>
        <source>Bearings:</source>
        <translation>サイドベアリング：</translation>
    </message>
    <message>
        <source>Contours:</source>
        <translation>輪郭数：</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>ポイント数：</translation>
    </message>
    <message>
        <source>Font Metrics</source>
        <translation>フォントメトリクス</translation>
    </message>
    <message>
        <source>Ascent:</source>
        <translation>アセント：</translation>
    </message>
    <message>
        <source>Descent:</source>
        <translation>ディセント：</translation>
    </message>
    <message>
        <source>Line Gap:</source>
        <translation>ラインギャップ：</translation>
    </message>
    <message>
        <source>Units per Em:</source>
        <translation>em あたりのユニット数：</translation>
    </message>
    <message>
        <source>Underline:</source>
        <translation>下線：</translation>
    </message>
    <message>
        <source>Strikeout:</source>
        <translation>取り消し線：</translation>
    </message>
    <message>
        <source>Visual Preview</source>
        <translation>ビジュアルプレビュー</translation>
    </message>
    <message>
        <source>Left %1, Right %2</source>
        <translation>左 %1、右 %2</translation>
    </message>
    <message>
        <source>pos %1 / thick %2 (FUnits)</source>
        <translation>位置 %1 / 太さ %2 (FUnits)</translation>
    </message>
    <message>
        <source>pos %1 / size %2 (FUnits)</source>
        <translation>位置 %1 / サイズ %2 (FUnits)</translation>
    </message>
    <message>
        <source>Underline (pos %1 / thick %2 FUnits) — Text underline position and thickness</source>
        <translation>下線 (位置 %1 / 太さ %2 FUnits) — テキストの下線の位置と太さ</translation>
    </message>
    <message>
        <source>Strikeout (pos %1 / size %2 FUnits) — Strikethrough position and thickness</source>
        <translation>取り消し線 (位置 %1 / サイズ %2 FUnits) — 取り消し線の位置と太さ</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>すべて表示</translation>
    </message>
    <message>
        <source>Show all guide lines</source>
        <translation>すべてのガイドラインを表示</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>すべて非表示</translation>
    </message>
    <message>
        <source>Hide all guide lines</source>
        <translation>すべてのガイドラインを非表示</translation>
    </message>
</context>
<context>
    <name>OpenTypeFeaturesBar</name>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Clear OpenType features</source>
        <translation>OpenType 機能の設定をクリア</translation>
    </message>
    <message>
        <source>default on</source>
        <translation>既定でオン</translation>
    </message>
    <message>
        <source>default off</source>
        <translation>既定でオフ</translation>
    </message>
    <message>
        <source>Disabled by Qt while letter spacing is non-zero</source>
        <translation>字間が 0 でない間は Qt により無効</translation>
    </message>
    <message>
        <source>Ligatures disabled while letter spacing ≠ 0</source>
        <translation>字間 ≠ 0 のため合字は無効</translation>
    </message>
</context>
<context>
    <name>SamplePreviewTab</name>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>1 Writing System</source>
        <translation>1 種類の文字体系</translation>
    </message>
    <message>
        <source>%1 Writing Systems</source>
        <translation>%1 種類の文字体系</translation>
    </message>
</context>
<context>
    <name>TextPreviewTab</name>
    <message>
        <source>Pangram</source>
        <translation>パングラム</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>段落</translation>
    </message>
    <message>
        <source>Digits &amp; Symbols</source>
        <translation>数字と記号</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>行高</translation>
    </message>
    <message>
        <source>Line height</source>
        <translation>行の高さ</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>字間</translation>
    </message>
    <message>
        <source>Letter spacing (px)</source>
        <translation>字間 (px)</translation>
    </message>
    <message>
        <source>Line height and letter spacing</source>
        <translation>行の高さと字間</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>機能</translation>
    </message>
    <message>
        <source>OpenType features</source>
        <translation>OpenType 機能</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>Swap preview foreground and background</source>
        <translation>プレビューの前景色と背景色を入れ替え</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Reset text preview</source>
        <translation>テキストプレビューをリセット</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>前回の入力</translation>
    </message>
    <message>
        <source>Features · %1</source>
        <translation>機能 · %1</translation>
    </message>
    <message>
        <source>OpenType features (%1 active)</source>
        <translation>OpenType 機能 (%1 個が有効)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
</context>
<context>
    <name>ToggleAllGuidesButton</name>
    <message>
        <source>Hide All</source>
        <translation>すべて非表示</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>すべて表示</translation>
    </message>
</context>
<context>
    <name>VariableAxesBar</name>
    <message>
        <source>Variable font axes may be inactive under the current font backend.</source>
        <translation>現在のフォントバックエンドでは、可変フォントの軸が反映されない場合があります。</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Reset %1 to %2</source>
        <translation>%1 を %2 にリセット</translation>
    </message>
</context>
</TS>
