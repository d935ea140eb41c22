<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CharactersTab</name>
    <message>
        <source>Filter glyph, U+code, or name</source>
        <translation>Filtrer par glyphe, U+code ou nom</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Cellule</translation>
    </message>
    <message>
        <source>Cell size (dp) — Scroll with Ctrl+Wheel on the grid</source>
        <translation>Taille des cellules (dp) — Ctrl+molette sur la grille pour la modifier</translation>
    </message>
    <message>
        <source>Cell size (dp) — Scroll with Ctrl+Wheel on the grid, double-click to reset</source>
        <translation>Taille des cellules (dp) — Ctrl+molette sur la grille pour la modifier, double-clic pour la réinitialiser</translation>
    </message>
    <message>
        <source>Double-click to reset cell size to %1 dp</source>
        <translation>Double-cliquer pour rétablir la taille des cellules à %1&#xa0;dp</translation>
    </message>
    <message>
        <source>No matching characters</source>
        <translation>Aucun caractère correspondant</translation>
    </message>
    <message>
        <source>Clear the filter or switch Unicode block</source>
        <translation>Effacez le filtre ou changez de bloc Unicode</translation>
    </message>
    <message>
        <source>No characters in font</source>
        <translation>Aucun caractère dans la police</translation>
    </message>
    <message>
        <source>Clear Filter</source>
        <translation>Effacer le filtre</translation>
    </message>
    <message>
        <source>Copy Char</source>
        <translation>Copier le caractère</translation>
    </message>
    <message>
        <source>Send to Text →</source>
        <translation>Envoyer au texte →</translation>
    </message>
    <message>
        <source>Inspect →</source>
        <translation>Inspecter →</translation>
    </message>
    <message>
        <source>Actions ▾</source>
        <translation>Actions ▾</translation>
    </message>
    <message>
        <source>Copied '%1' (%2)</source>
        <translation>«&#xa0;%1&#xa0;» copié (%2)</translation>
    </message>
    <message>
        <source>Copied '%1'</source>
        <translation>«&#xa0;%1&#xa0;» copié</translation>
    </message>
    <message>
        <source>Click or use arrow keys to select · Enter or double-click to inspect</source>
        <translation>Cliquez ou utilisez les flèches pour sélectionner · Entrée ou double-clic pour inspecter</translation>
    </message>
    <message>
        <source>Click to copy "%1"</source>
        <translation>Cliquer pour copier «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>"%1" — click to copy</source>
        <translation>«&#xa0;%1&#xa0;» — cliquer pour copier</translation>
    </message>
</context>
<context>
    <name>FontPreviewEdit</name>
    <message>
        <source>Pasted text was truncated to %1 characters</source>
        <translation>Le texte collé a été tronqué à %1&#xa0;caractères</translation>
    </message>
</context>
<context>
    <name>FontWidget</name>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Waterfall</source>
        <translation>Cascade</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Spécimen</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Caractères</translation>
    </message>
    <message>
        <source>Glyph Inspector</source>
        <translation>Inspecteur de glyphes</translation>
    </message>
    <message>
        <source>Glyph Inspector - %1</source>
        <translation>Inspecteur de glyphes - %1</translation>
    </message>
    <message>
        <source>Typography</source>
        <translation>Typographie</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Développer</translation>
    </message>
    <message>
        <source>Copy as Image</source>
        <translation>Copier en tant qu’image</translation>
    </message>
    <message>
        <source>Save as SVG</source>
        <translation>Enregistrer en SVG</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Fenêtre principale</translation>
    </message>
    <message>
        <source>Font family</source>
        <translation>Famille de polices</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Point size</source>
        <translation>Corps</translation>
    </message>
</context>
<context>
    <name>GlyphInspectorWidget</name>
    <message>
        <source>Baseline</source>
        <translation>Ligne de base</translation>
    </message>
    <message>
        <source>Ascent</source>
        <translation>Ascendante</translation>
    </message>
    <message>
        <source>Descent</source>
        <translation>Descendante</translation>
    </message>
    <message>
        <source>Cap</source>
        <translation>Capitales</translation>
    </message>
    <message>
        <source>x-Height</source>
        <translation>Hauteur d’x</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Soulignement</translation>
    </message>
    <message>
        <source>Strike</source>
        <translation>Barré</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Chasse</translation>
    </message>
    <message>
        <source>Bearings</source>
        <translation>Approches</translation>
    </message>
    <message>
        <source>BBox</source>
        <translation>Boîte</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Baseline (y = 0) — Horizontal reference line glyphs sit on</source>
        <translation>Ligne de base (y = 0) — Ligne de référence horizontale sur laquelle reposent les glyphes</translation>
    </message>
    <message>
        <source>Ascent — Maximum height above baseline for font glyphs</source>
        <translation>Ascendante — Hauteur maximale des glyphes de la police au-dessus de la ligne de base</translation>
    </message>
    <message>
        <source>Descent — Maximum depth below baseline for descenders</source>
        <translation>Descendante — Profondeur maximale des jambages inférieurs sous la ligne de base</translation>
    </message>
    <message>
        <source>Cap Height — Height of flat uppercase letters above baseline</source>
        <translation>Hauteur de capitale — Hauteur des capitales plates au-dessus de la ligne de base</translation>
    </message>
    <message>
        <source>x-Height — Height of lowercase letters (such as 'x')</source>
        <translation>Hauteur d’x — Hauteur des minuscules (comme le «&#xa0;x&#xa0;»)</translation>
    </message>
    <message>
        <source>Underline — Text underline position and thickness</source>
        <translation>Soulignement — Position et épaisseur du soulignement du texte</translation>
    </message>
    <message>
        <source>Strikeout — Strikethrough position and thickness</source>
        <translation>Barré — Position et épaisseur du trait de biffure</translation>
    </message>
    <message>
        <source>Advance Width — Origin and horizontal advance to the next glyph</source>
        <translation>Chasse — Origine et avance horizontale jusqu’au glyphe suivant</translation>
    </message>
    <message>
        <source>Side Bearings (LSB / RSB) — Space between glyph edges and advance box</source>
        <translation>Approches (LSB / RSB) — Espace entre les bords du glyphe et les limites de sa chasse</translation>
    </message>
    <message>
        <source>Bounding Box — Tight rectangle enclosing the drawn glyph outline</source>
        <translation>Boîte englobante — Rectangle ajusté au contour dessiné du glyphe</translation>
    </message>
    <message>
        <source>Center Axis — Vertical midpoint of the preview canvas</source>
        <translation>Axe central — Ligne verticale au milieu du canevas d’aperçu</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>Outline Control Points — On-curve nodes, Bezier handles, and tangents</source>
        <translation>Points de contrôle du contour — Nœuds sur la courbe, poignées de Bézier et tangentes</translation>
    </message>
    <message>
        <source>Select a character from the Characters tab</source>
        <translation>Sélectionnez un caractère dans l’onglet Caractères</translation>
    </message>
    <message>
        <source>Unicode Information</source>
        <translation>Informations Unicode</translation>
    </message>
    <message>
        <source>Code Point:</source>
        <translation>Point de code&#xa0;:</translation>
    </message>
    <message>
        <source>Decimal:</source>
        <translation>Décimal&#xa0;:</translation>
    </message>
    <message>
        <source>Block:</source>
        <translation>Bloc&#xa0;:</translation>
    </message>
    <message>
        <source>Glyph Metrics</source>
        <translation>Métriques du glyphe</translation>
    </message>
    <message>
        <source>Glyph ID:</source>
        <translation>ID du glyphe&#xa0;:</translation>
    </message>
    <message>
        <source>Advance Width:</source>
        <translation>Chasse&#xa0;:</translation>
    </message>
    <message>
        <source>Bounding Box:</source>
        <translation>Boîte englobante&#xa0;:</translation>
    </message>
    <message>
        <source>Bearings:</source>
        <translation>Approches&#xa0;:</translation>
    </message>
    <message>
        <source>Contours:</source>
        <translation>Contours&#xa0;:</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Points&#xa0;:</translation>
    </message>
    <message>
        <source>Font Metrics</source>
        <translation>Métriques de la police</translation>
    </message>
    <message>
        <source>Ascent:</source>
        <translation>Ascendante&#xa0;:</translation>
    </message>
    <message>
        <source>Descent:</source>
        <translation>Descendante&#xa0;:</translation>
    </message>
    <message>
        <source>Line Gap:</source>
        <translation>Interligne&#xa0;:</translation>
    </message>
    <message>
        <source>Units per Em:</source>
        <translation>Unités par em&#xa0;:</translation>
    </message>
    <message>
        <source>Underline:</source>
        <translation>Soulignement&#xa0;:</translation>
    </message>
    <message>
        <source>Strikeout:</source>
        <translation>Barré&#xa0;:</translation>
    </message>
    <message>
        <source>Visual Preview</source>
        <translation>Aperçu visuel</translation>
    </message>
    <message>
        <source>Left %1, Right %2</source>
        <translation>Gauche %1, droite %2</translation>
    </message>
    <message>
        <source>pos %1 / thick %2 (FUnits)</source>
        <translation>pos. %1 / épaisseur %2 (FUnits)</translation>
    </message>
    <message>
        <source>pos %1 / size %2 (FUnits)</source>
        <translation>pos. %1 / taille %2 (FUnits)</translation>
    </message>
    <message>
        <source>Underline (pos %1 / thick %2 FUnits) — Text underline position and thickness</source>
        <translation>Soulignement (pos. %1 / épaisseur %2 FUnits) — Position et épaisseur du soulignement du texte</translation>
    </message>
    <message>
        <source>Strikeout (pos %1 / size %2 FUnits) — Strikethrough position and thickness</source>
        <translation>Barré (pos. %1 / taille %2 FUnits) — Position et épaisseur du trait de biffure</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Show all guide lines</source>
        <translation>Afficher tous les repères</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Tout masquer</translation>
    </message>
    <message>
        <source>Hide all guide lines</source>
        <translation>Masquer tous les repères</translation>
    </message>
</context>
<context>
    <name>OpenTypeFeaturesBar</name>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Clear OpenType features</source>
        <translation>Effacer les réglages des fonctions OpenType</translation>
    </message>
    <message>
        <source>default on</source>
        <translation>activée par défaut</translation>
    </message>
    <message>
        <source>default off</source>
        <translation>désactivée par défaut</translation>
    </message>
    <message>
        <source>Disabled by Qt while letter spacing is non-zero</source>
        <translation>Désactivée par Qt tant que l’interlettrage n’est pas nul</translation>
    </message>
    <message>
        <source>Ligatures disabled while letter spacing ≠ 0</source>
        <translation>Ligatures désactivées tant que l’interlettrage ≠ 0</translation>
    </message>
</context>
<context>
    <name>SamplePreviewTab</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>1 Writing System</source>
        <translation>1 système d’écriture</translation>
    </message>
    <message>
        <source>%1 Writing Systems</source>
        <translation>%1 systèmes d’écriture</translation>
    </message>
</context>
<context>
    <name>TextPreviewTab</name>
    <message>
        <source>Pangram</source>
        <translation>Pangramme</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Paragraphe</translation>
    </message>
    <message>
        <source>Digits &amp; Symbols</source>
        <translation>Chiffres et symboles</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Line height</source>
        <translation>Hauteur de ligne</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Interlettrage</translation>
    </message>
    <message>
        <source>Letter spacing (px)</source>
        <translation>Interlettrage (px)</translation>
    </message>
    <message>
        <source>Line height and letter spacing</source>
        <translation>Hauteur de ligne et interlettrage</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Fonctions</translation>
    </message>
    <message>
        <source>OpenType features</source>
        <translation>Fonctions OpenType</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Swap preview foreground and background</source>
        <translation>Intervertir le premier plan et l’arrière-plan de l’aperçu</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Reset text preview</source>
        <translation>Réinitialiser l’aperçu du texte</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Dernière saisie</translation>
    </message>
    <message>
        <source>Features · %1</source>
        <translation>Fonctions · %1</translation>
    </message>
    <message>
        <source>OpenType features (%1 active)</source>
        <translation>Fonctions OpenType (%1 actives)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>ToggleAllGuidesButton</name>
    <message>
        <source>Hide All</source>
        <translation>Tout masquer</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Tout afficher</translation>
    </message>
</context>
<context>
    <name>VariableAxesBar</name>
    <message>
        <source>Variable font axes may be inactive under the current font backend.</source>
        <translation>Les axes de la police variable peuvent rester sans effet avec le moteur de polices actuel.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Reset %1 to %2</source>
        <translation>Réinitialiser %1 à %2</translation>
    </message>
</context>
</TS>
