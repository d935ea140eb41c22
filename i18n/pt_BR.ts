<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CharactersTab</name>
    <message>
        <source>Filter glyph, U+code, or name</source>
        <translation>Filtrar por glifo, U+código ou nome</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Célula</translation>
    </message>
    <message>
        <source>Cell size (dp) — Scroll with Ctrl+Wheel on the grid</source>
        <translation>Tamanho da célula (dp) — Ctrl+roda do mouse na grade</translation>
    </message>
    <message>
        <source>Cell size (dp) — Scroll with Ctrl+Wheel on the grid, double-click to reset</source>
        <translation>Tamanho da célula (dp) — Ctrl+roda do mouse na grade, clique duplo para redefinir</translation>
    </message>
    <message>
        <source>Double-click to reset cell size to %1 dp</source>
        <translation>Clique duplo para redefinir o tamanho da célula para %1 dp</translation>
    </message>
    <message>
        <source>No matching characters</source>
        <translation>Nenhum caractere correspondente</translation>
    </message>
    <message>
        <source>Clear the filter or switch Unicode block</source>
        <translation>Limpe o filtro ou troque o bloco Unicode</translation>
    </message>
    <message>
        <source>No characters in font</source>
        <translation>Nenhum caractere na fonte</translation>
    </message>
    <message>
        <source>Clear Filter</source>
        <translation>Limpar filtro</translation>
    </message>
    <message>
        <source>Copy Char</source>
        <translation>Copiar caractere</translation>
    </message>
    <message>
        <source>Send to Text →</source>
        <translation>Enviar ao Texto →</translation>
    </message>
    <message>
        <source>Inspect →</source>
        <translation>Inspecionar →</translation>
    </message>
    <message>
        <source>Actions ▾</source>
        <translation>Ações ▾</translation>
    </message>
    <message>
        <source>Copied '%1' (%2)</source>
        <translation>“%1” copiado (%2)</translation>
    </message>
    <message>
        <source>Copied '%1'</source>
        <translation>“%1” copiado</translation>
    </message>
    <message>
        <source>Click or use arrow keys to select · Enter or double-click to inspect</source>
        <translation>Clique ou use as setas para selecionar · Enter ou clique duplo para inspecionar</translation>
    </message>
    <message>
        <source>Click to copy "%1"</source>
        <translation>Clique para copiar “%1”</translation>
    </message>
    <message>
        <source>"%1" — click to copy</source>
        <translation>“%1” — clique para copiar</translation>
    </message>
</context>
<context>
    <name>FontPreviewEdit</name>
    <message>
        <source>Pasted text was truncated to %1 characters</source>
        <translation>O texto colado foi truncado em %1 caracteres</translation>
    </message>
</context>
<context>
    <name>FontWidget</name>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Waterfall</source>
        <translation>Cascata</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Amostra</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Caracteres</translation>
    </message>
    <message>
        <source>Glyph Inspector</source>
        <translation>Inspetor de glifos</translation>
    </message>
    <message>
        <source>Glyph Inspector - %1</source>
        <translation>Inspetor de glifos - %1</translation>
    </message>
    <message>
        <source>Typography</source>
        <translation>Tipografia</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Recolher</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Expandir</translation>
    </message>
    <message>
        <source>Copy as Image</source>
        <translation>Copiar como imagem</translation>
    </message>
    <message>
        <source>Save as SVG</source>
        <translation>Salvar como SVG</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Janela principal</translation>
    </message>
    <message>
        <source>Font family</source>
        <translation>Família tipográfica</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Point size</source>
        <translation>Tamanho em pontos</translation>
    </message>
</context>
<context>
    <name>GlyphInspectorWidget</name>
    <message>
        <source>Baseline</source>
        <translation>Linha de base</translation>
    </message>
    <message>
        <source>Ascent</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Descent</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>Cap</source>
        <translation>Versais</translation>
    </message>
    <message>
        <source>x-Height</source>
        <translation>Altura-x</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sublinhado</translation>
    </message>
    <message>
        <source>Strike</source>
        <translation>Tachado</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Avanço</translation>
    </message>
    <message>
        <source>Bearings</source>
        <translation>Margens</translation>
    </message>
    <message>
        <source>BBox</source>
        <translation>Caixa</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Baseline (y = 0) — Horizontal reference line glyphs sit on</source>
        <translation>Linha de base (y = 0) — Linha de referência horizontal sobre a qual os glifos se apoiam</translation>
    </message>
    <message>
        <source>Ascent — Maximum height above baseline for font glyphs</source>
        <translation>Ascendente — Altura máxima dos glifos da fonte acima da linha de base</translation>
    </message>
    <message>
        <source>Descent — Maximum depth below baseline for descenders</source>
        <translation>Descendente — Profundidade máxima das descendentes abaixo da linha de base</translation>
    </message>
    <message>
        <source>Cap Height — Height of flat uppercase letters above baseline</source>
        <translation>Altura das versais — Altura das maiúsculas de topo plano acima da linha de base</translation>
    </message>
    <message>
        <source>x-Height — Height of lowercase letters (such as 'x')</source>
        <translation>Altura-x — Altura das letras minúsculas (como o 'x')</translation>
    </message>
    <message>
        <source>Underline — Text underline position and thickness</source>
        <translation>Sublinhado — Posição e espessura do sublinhado do texto</translation>
    </message>
    <message>
        <source>Strikeout — Strikethrough position and thickness</source>
        <translation>Tachado — Posição e espessura do tachado</translation>
    </message>
    <message>
        <source>Advance Width — Origin and horizontal advance to the next glyph</source>
        <translation>Largura de avanço — Origem e avanço horizontal até o próximo glifo</translation>
    </message>
    <message>
        <source>Side Bearings (LSB / RSB) — Space between glyph edges and advance box</source>
        <translation>Margens laterais (LSB / RSB) — Espaço entre as bordas do glifo e a caixa de avanço</translation>
    </message>
    <message>
        <source>Bounding Box — Tight rectangle enclosing the drawn glyph outline</source>
        <translation>Caixa delimitadora — Menor retângulo que envolve o contorno desenhado do glifo</translation>
    </message>
    <message>
        <source>Center Axis — Vertical midpoint of the preview canvas</source>
        <translation>Eixo central — Linha vertical no meio da área de visualização</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Outline Control Points — On-curve nodes, Bezier handles, and tangents</source>
        <translation>Pontos de controle do contorno — Nós sobre a curva, alças de Bézier e tangentes</translation>
    </message>
    <message>
        <source>Select a character from the Characters tab</source>
        <translation>Selecione um caractere na aba Caracteres</translation>
    </message>
    <message>
        <source>Unicode Information</source>
        <translation>Informações Unicode</translation>
    </message>
    <message>
        <source>Code Point:</source>
        <translation>Ponto de código:</translation>
    </message>
    <message>
        <source>Decimal:</source>
        <translation>Decimal:</translation>
    </message>
    <message>
        <source>Block:</source>
        <translation>Bloco:</translation>
    </message>
    <message>
        <source>Glyph Metrics</source>
        <translation>Métricas do glifo</translation>
    </message>
    <message>
        <source>Glyph ID:</source>
        <translation>ID do glifo:</translation>
    </message>
    <message>
        <source>Advance Width:</source>
        <translation>Largura de avanço:</translation>
    </message>
    <message>
        <source>Bounding Box:</source>
        <translation>Caixa delimitadora:</translation>
    </message>
    <message>
        <source>Bearings:</source>
        <translation>Margens laterais:</translation>
    </message>
    <message>
        <source>Contours:</source>
        <translation>Contornos:</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Pontos:</translation>
    </message>
    <message>
        <source>Font Metrics</source>
        <translation>Métricas da fonte</translation>
    </message>
    <message>
        <source>Ascent:</source>
        <translation>Ascendente:</translation>
    </message>
    <message>
        <source>Descent:</source>
        <translation>Descendente:</translation>
    </message>
    <message>
        <source>Line Gap:</source>
        <translation>Entrelinha:</translation>
    </message>
    <message>
        <source>Units per Em:</source>
        <translation>Unidades por em:</translation>
    </message>
    <message>
        <source>Underline:</source>
        <translation>Sublinhado:</translation>
    </message>
    <message>
        <source>Strikeout:</source>
        <translation>Tachado:</translation>
    </message>
    <message>
        <source>Visual Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>Left %1, Right %2</source>
        <translation>Esquerda %1, direita %2</translation>
    </message>
    <message>
        <source>pos %1 / thick %2 (FUnits)</source>
        <translation>pos. %1 / esp. %2 (FUnits)</translation>
    </message>
    <message>
        <source>pos %1 / size %2 (FUnits)</source>
        <translation>pos. %1 / tam. %2 (FUnits)</translation>
    </message>
    <message>
        <source>Underline (pos %1 / thick %2 FUnits) — Text underline position and thickness</source>
        <translation>Sublinhado (pos. %1 / esp. %2 FUnits) — Posição e espessura do sublinhado do texto</translation>
    </message>
    <message>
        <source>Strikeout (pos %1 / size %2 FUnits) — Strikethrough position and thickness</source>
        <translation>Tachado (pos. %1 / tam. %2 FUnits) — Posição e espessura do tachado</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostrar todas</translation>
    </message>
    <message>
        <source>Show all guide lines</source>
        <translation>Mostrar todas as linhas-guia</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Ocultar todas</translation>
    </message>
    <message>
        <source>Hide all guide lines</source>
        <translation>Ocultar todas as linhas-guia</translation>
    </message>
</context>
<context>
    <name>OpenTypeFeaturesBar</name>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Clear OpenType features</source>
        <translation>Limpar recursos OpenType</translation>
    </message>
    <message>
        <source>default on</source>
        <translation>ativado por padrão</translation>
    </message>
    <message>
        <source>default off</source>
        <translation>desativado por padrão</translation>
    </message>
    <message>
        <source>Disabled by Qt while letter spacing is non-zero</source>
        <translation>Desativado pelo Qt enquanto o espaçamento entre letras não for zero</translation>
    </message>
    <message>
        <source>Ligatures disabled while letter spacing ≠ 0</source>
        <translation>Ligaduras desativadas com espaçamento entre letras ≠ 0</translation>
    </message>
</context>
<context>
    <name>SamplePreviewTab</name>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>1 Writing System</source>
        <translation>1 sistema de escrita</translation>
    </message>
    <message>
        <source>%1 Writing Systems</source>
        <translation>%1 sistemas de escrita</translation>
    </message>
</context>
<context>
    <name>TextPreviewTab</name>
    <message>
        <source>Pangram</source>
        <translation>Pangrama</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Parágrafo</translation>
    </message>
    <message>
        <source>Digits &amp; Symbols</source>
        <translation>Algarismos e símbolos</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Line height</source>
        <translation>Altura da linha</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espaçamento</translation>
    </message>
    <message>
        <source>Letter spacing (px)</source>
        <translation>Espaçamento entre letras (px)</translation>
    </message>
    <message>
        <source>Line height and letter spacing</source>
        <translation>Altura da linha e espaçamento entre letras</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Recursos</translation>
    </message>
    <message>
        <source>OpenType features</source>
        <translation>Recursos OpenType</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>Swap preview foreground and background</source>
        <translation>Trocar as cores de primeiro plano e de fundo da visualização</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Reset text preview</source>
        <translation>Redefinir a visualização de texto</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Último texto</translation>
    </message>
    <message>
        <source>Features · %1</source>
        <translation>Recursos · %1</translation>
    </message>
    <message>
        <source>OpenType features (%1 active)</source>
        <translation>Recursos OpenType (ativos: %1)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
</context>
<context>
    <name>ToggleAllGuidesButton</name>
    <message>
        <source>Hide All</source>
        <translation>Ocultar todas</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostrar todas</translation>
    </message>
</context>
<context>
    <name>VariableAxesBar</name>
    <message>
        <source>Variable font axes may be inactive under the current font backend.</source>
        <translation>Os eixos da fonte variável podem ficar inativos no mecanismo de fontes atual.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Reset %1 to %2</source>
        <translation>Redefinir %1 para %2</translation>
    </message>
</context>
</TS>
