<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>CharactersTab</name>
    <message>
        <source>Filter glyph, U+code, or name</source>
        <translation>글리프, U+코드 또는 이름으로 필터</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>셀</translation>
    </message>
    <message>
        <source>Cell size (dp) — Scroll with Ctrl+Wheel on the grid</source>
        <translation>셀 크기 (dp) — 그리드에서 Ctrl+휠로 조절</translation>
    </message>
    <message>
        <source>Cell size (dp) — Scroll with Ctrl+Wheel on the grid, double-click to reset</source>
        <translation>셀 크기 (dp) — 그리드에서 Ctrl+휠로 조절, 더블 클릭하면 초기화</translation>
    </message>
    <message>
        <source>Double-click to reset cell size to %1 dp</source>
        <translation>더블 클릭하면 셀 크기를 %1 dp로 초기화</translation>
    </message>
    <message>
        <source>No matching characters</source>
        <translation>일치하는 문자가 없습니다</translation>
    </message>
    <message>
        <source>Clear the filter or switch Unicode block</source>
        <translation>필터를 지우거나 다른 Unicode 블록을 선택하세요</translation>
    </message>
    <message>
        <source>No characters in font</source>
        <translation>글꼴에 문자가 없습니다</translation>
    </message>
    <message>
        <source>Clear Filter</source>
        <translation>필터 지우기</translation>
    </message>
    <message>
        <source>Copy Char</source>
        <translation>문자 복사</translation>
    </message>
    <message>
        <source>Send to Text →</source>
        <translation>텍스트로 보내기 →</translation>
    </message>
    <message>
        <source>Inspect →</source>
        <translation>검사 →</translation>
    </message>
    <message>
        <source>Actions ▾</source>
        <translation>작업 ▾</translation>
    </message>
    <message>
        <source>Copied '%1' (%2)</source>
        <translation>'%1' 복사됨 (%2)</translation>
    </message>
    <message>
        <source>Copied '%1'</source>
        <translation>'%1' 복사됨</translation>
    </message>
    <message>
        <source>Click or use arrow keys to select · Enter or double-click to inspect</source>
        <translation>클릭하거나 화살표 키로 선택 · Enter 또는 더블 클릭으로 검사</translation>
    </message>
    <message>
        <source>Click to copy "%1"</source>
        <translation>클릭하여 "%1" 복사</translation>
    </message>
    <message>
        <source>"%1" — click to copy</source>
        <translation>"%1" — 클릭하여 복사</translation>
    </message>
</context>
<context>
    <name>FontPreviewEdit</name>
    <message>
        <source>Pasted text was truncated to %1 characters</source>
        <translation>붙여 넣은 텍스트가 %1자로 잘렸습니다</translation>
    </message>
</context>
<context>
    <name>FontWidget</name>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Waterfall</source>
        <translation>워터폴</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>샘플</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>문자</translation>
    </message>
    <message>
        <source>Glyph Inspector</source>
        <translation>글리프 검사기</translation>
    </message>
    <message>
        <source>Glyph Inspector - %1</source>
        <translation>글리프 검사기 - %1</translation>
    </message>
    <message>
        <source>Typography</source>
        <translation>타이포그래피</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>접기</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>펼치기</translation>
    </message>
    <message>
        <source>Copy as Image</source>
        <translation>이미지로 복사</translation>
    </message>
    <message>
        <source>Save as SVG</source>
        <translation>SVG로 저장</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>메인 창</translation>
    </message>
    <message>
        <source>Font family</source>
        <translation>글꼴 패밀리</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>스타일</translation>
    </message>
    <message>
        <source>Point size</source>
        <translation>포인트 크기</translation>
    </message>
</context>
<context>
    <name>GlyphInspectorWidget</name>
    <message>
        <source>Baseline</source>
        <translation>기준선</translation>
    </message>
    <message>
        <source>Ascent</source>
        <translation>어센트</translation>
    </message>
    <message>
        <source>Descent</source>
        <translation>디센트</translation>
    </message>
    <message>
        <source>Cap</source>
        <translation>대문자 높이</translation>
    </message>
    <message>
        <source>x-Height</source>
        <translation>x-높이</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>밑줄</translation>
    </message>
    <message>
        <source>Strike</source>
        <translation>취소선</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>어드밴스</translation>
    </message>
    <message>
        <source>Bearings</source>
        <translation>사이드 베어링</translation>
    </message>
    <message>
        <source>BBox</source>
        <translation>경계 상자</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>중앙</translation>
    </message>
    <message>
        <source>Baseline (y = 0) — Horizontal reference line glyphs sit on</source>
        <translation>기준선 (y = 0) — 글리프가 놓이는 가로 기준선</translation>
    </message>
    <message>
        <source>Ascent — Maximum height above baseline for font glyphs</source>
        <translation>어센트 — 기준선 위로 글꼴 글리프가 올라가는 최대 높이</translation>
    </message>
    <message>
        <source>Descent — Maximum depth below baseline for descenders</source>
        <translation>디센트 — 기준선 아래로 디센더가 내려가는 최대 깊이</translation>
    </message>
    <message>
        <source>Cap Height — Height of flat uppercase letters above baseline</source>
        <translation>대문자 높이 — 기준선 위 평평한 대문자의 높이</translation>
    </message>
    <message>
        <source>x-Height — Height of lowercase letters (such as 'x')</source>
        <translation>x-높이 — 소문자('x' 등)의 높이</translation>
    </message>
    <message>
        <source>Underline — Text underline position and thickness</source>
        <translation>밑줄 — 텍스트 밑줄의 위치와 두께</translation>
    </message>
    <message>
        <source>Strikeout — Strikethrough position and thickness</source>
        <translation>취소선 — 취소선의 위치와 두께</translation>
    </message>
    <message>
        <source>Advance Width — Origin and horizontal advance to the next glyph</source>
        <translation>어드밴스 폭 — 원점과 다음 글리프까지의 가로 진행 거리</translation>
    </message>
    <message>
        <source>Side Bearings (LSB / RSB) — Space between glyph edges and advance box</source>
        <translation>사이드 베어링 (LSB / RSB) — 글리프 가장자리와 어드밴스 상자 사이의 간격</translation>
    </message>
    <message>
        <source>Bounding Box — Tight rectangle enclosing the drawn glyph outline</source>
        <translation>경계 상자 — 그려진 글리프 윤곽을 꼭 맞게 감싸는 사각형</translation>
    </message>
    <message>
        <source>Center Axis — Vertical midpoint of the preview canvas</source>
        <translation>중심축 — 미리 보기 캔버스의 가운데를 지나는 세로선</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>윤곽선</translation>
    </message>
    <message>
        <source>Outline Control Points — On-curve nodes, Bezier handles, and tangents</source>
        <translation>윤곽선 제어점 — 곡선 위 점, 베지어 핸들, 접선</translation>
    </message>
    <message>
        <source>Select a character from the Characters tab</source>
        <translation>문자 탭에서 문자를 선택하세요</translation>
    </message>
    <message>
        <source>Unicode Information</source>
        <translation>Unicode 정보</translation>
    </message>
    <message>
        <source>Code Point:</source>
        <translation>코드 포인트:</translation>
    </message>
    <message>
        <source>Decimal:</source>
        <translation>10진수:</translation>
    </message>
    <message>
        <source>Block:</source>
        <translation>블록:</translation>
    </message>
    <message>
        <source>Glyph Metrics</source>
        <translation>글리프 메트릭</translation>
    </message>
    <message>
        <source>Glyph ID:</source>
        <translation>글리프 ID:</translation>
    </message>
    <message>
        <source>Advance Width:</source>
        <translation>어드밴스 폭:</translation>
    </message>
    <message>
        <source>Bounding Box:</source>
        <translation>경계 상자:</translation>
    </message>
    <message>
        <source>Bearings:</source>
        <translation>사이드 베어링:</translation>
    </message>
    <message>
        <source>Contours:</source>
        <translation>윤곽 수:</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>점 수:</translation>
    </message>
    <message>
        <source>Font Metrics</source>
        <translation>글꼴 메트릭</translation>
    </message>
    <message>
        <source>Ascent:</source>
        <translation>어센트:</translation>
    </message>
    <message>
        <source>Descent:</source>
        <translation>디센트:</translation>
    </message>
    <message>
        <source>Line Gap:</source>
        <translation>줄 간격 여백:</translation>
    </message>
    <message>
        <source>Units per Em:</source>
        <translation>em당 유닛 수:</translation>
    </message>
    <message>
        <source>Underline:</source>
        <translation>밑줄:</translation>
    </message>
    <message>
        <source>Strikeout:</source>
        <translation>취소선:</translation>
    </message>
    <message>
        <source>Visual Preview</source>
        <translation>시각적 미리 보기</translation>
    </message>
    <message>
        <source>Left %1, Right %2</source>
        <translation>왼쪽 %1, 오른쪽 %2</translation>
    </message>
    <message>
        <source>pos %1 / thick %2 (FUnits)</source>
        <translation>위치 %1 / 두께 %2 (FUnits)</translation>
    </message>
    <message>
        <source>pos %1 / size %2 (FUnits)</source>
        <translation>위치 %1 / 크기 %2 (FUnits)</translation>
    </message>
    <message>
        <source>Underline (pos %1 / thick %2 FUnits) — Text underline position and thickness</source>
        <translation>밑줄 (위치 %1 / 두께 %2 FUnits) — 텍스트 밑줄의 위치와 두께</translation>
    </message>
    <message>
        <source>Strikeout (pos %1 / size %2 FUnits) — Strikethrough position and thickness</source>
        <translation>취소선 (위치 %1 / 크기 %2 FUnits) — 취소선의 위치와 두께</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>모두 표시</translation>
    </message>
    <message>
        <source>Show all guide lines</source>
        <translation>모든 가이드선 표시</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>모두 숨기기</translation>
    </message>
    <message>
        <source>Hide all guide lines</source>
        <translation>모든 가이드선 숨기기</translation>
    </message>
</context>
<context>
    <name>OpenTypeFeaturesBar</name>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Clear OpenType features</source>
        <translation>OpenType 기능 설정 지우기</translation>
    </message>
    <message>
        <source>default on</source>
        <translation>기본값 켜짐</translation>
    </message>
    <message>
        <source>default off</source>
        <translation>기본값 꺼짐</translation>
    </message>
    <message>
        <source>Disabled by Qt while letter spacing is non-zero</source>
        <translation>자간이 0이 아닌 동안 Qt에서 비활성화됨</translation>
    </message>
    <message>
        <source>Ligatures disabled while letter spacing ≠ 0</source>
        <translation>자간 ≠ 0이므로 합자 비활성화됨</translation>
    </message>
</context>
<context>
    <name>SamplePreviewTab</name>
    <message>
        <source>Default</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>1 Writing System</source>
        <translation>문자 체계 1개</translation>
    </message>
    <message>
        <source>%1 Writing Systems</source>
        <translation>문자 체계 %1개</translation>
    </message>
</context>
<context>
    <name>TextPreviewTab</name>
    <message>
        <source>Pangram</source>
        <translation>팬그램</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>단락</translation>
    </message>
    <message>
        <source>Digits &amp; Symbols</source>
        <translation>숫자 및 기호</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>Line height</source>
        <translation>줄 높이</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>자간</translation>
    </message>
    <message>
        <source>Letter spacing (px)</source>
        <translation>자간 (px)</translation>
    </message>
    <message>
        <source>Line height and letter spacing</source>
        <translation>줄 높이 및 자간</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>기능</translation>
    </message>
    <message>
        <source>OpenType features</source>
        <translation>OpenType 기능</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>반전</translation>
    </message>
    <message>
        <source>Swap preview foreground and background</source>
        <translation>미리 보기의 전경색과 배경색 바꾸기</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Reset text preview</source>
        <translation>텍스트 미리 보기 초기화</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>최근 사용</translation>
    </message>
    <message>
        <source>Features · %1</source>
        <translation>기능 · %1</translation>
    </message>
    <message>
        <source>OpenType features (%1 active)</source>
        <translation>OpenType 기능 (%1개 활성)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
</context>
<context>
    <name>ToggleAllGuidesButton</name>
    <message>
        <source>Hide All</source>
        <translation>모두 숨기기</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>모두 표시</translation>
    </message>
</context>
<context>
    <name>VariableAxesBar</name>
    <message>
        <source>Variable font axes may be inactive under the current font backend.</source>
        <translation>현재 글꼴 백엔드에서는 가변 글꼴 축이 적용되지 않을 수 있습니다.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Reset %1 to %2</source>
        <translation>%1을(를) %2(으)로 초기화</translation>
    </message>
</context>
</TS>
