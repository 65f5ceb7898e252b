<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AdvImgHolder</name>
    <message>
        <source>The container already holds 100 pictures; no more can be added.</source>
        <translation>The container already holds 100 pictures; no more can be added.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be stored.</source>
        <translation>The picture &quot;%1&quot; cannot be stored.</translation>
    </message>
</context>
<context>
    <name>BitmapWindow</name>
    <message>
        <source>Picture</source>
        <translation>Picture</translation>
    </message>
</context>
<context>
    <name>BrowserWindow</name>
    <message>
        <source>Fertig</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Die Seite konnte nicht geladen werden.</source>
        <translation>The page could not be loaded.</translation>
    </message>
    <message>
        <source>Öffnen	Strg+O</source>
        <translation>Open	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Drucken...	Strg+P</source>
        <translation>&amp;Print…	Ctrl+P</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Symbolleiste</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>S&amp;tatus Leiste</source>
        <translation>S&amp;tatus bar</translation>
    </message>
    <message>
        <source>ep Linksammlung ausschalten</source>
        <translation>Hide the link bar</translation>
    </message>
    <message>
        <source>Ganz groß</source>
        <translation>Largest</translation>
    </message>
    <message>
        <source>Groß</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>Mittel</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Klein</source>
        <translation>Small</translation>
    </message>
    <message>
        <source>Ganz klein</source>
        <translation>Smallest</translation>
    </message>
    <message>
        <source>Sto&amp;p	Esc</source>
        <translation>Sto&amp;p	Esc</translation>
    </message>
    <message>
        <source>&amp;Refresh	F5</source>
        <translation>&amp;Reload	F5</translation>
    </message>
    <message>
        <source>&amp;Zurück	Alt+Pfeil links</source>
        <translation>&amp;Back	Alt+Left</translation>
    </message>
    <message>
        <source>&amp;Forward	Alt+Pfeil rechts</source>
        <translation>&amp;Forward	Alt+Right</translation>
    </message>
    <message>
        <source>S&amp;tartseite</source>
        <translation>&amp;Home page</translation>
    </message>
    <message>
        <source>Im Internet &amp;suchen</source>
        <translation>&amp;Search the internet</translation>
    </message>
    <message>
        <source>Internet Einstellungen</source>
        <translation>Internet settings</translation>
    </message>
    <message>
        <source>Die Verbindung zum Internet richten Sie in den Einstellungen Ihres Systems ein.</source>
        <translation>The internet connection is set up in the settings of your system.</translation>
    </message>
    <message>
        <source>Hilfesystem</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Über...</source>
        <translation>About…</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Programs</translation>
    </message>
    <message>
        <source>Verlauf</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Leeren</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Favoriten</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Text size</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Normale Ansicht</source>
        <translation>Normal view</translation>
    </message>
    <message>
        <source>Zu Favoriten hinzufügen</source>
        <translation>Add to favourites</translation>
    </message>
    <message>
        <source>Favoriten verwalten</source>
        <translation>Organise favourites</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Schri&amp;ften</source>
        <translation>&amp;Text size</translation>
    </message>
    <message>
        <source>&amp;Aktion</source>
        <translation>&amp;Go</translation>
    </message>
    <message>
        <source>F&amp;avoriten</source>
        <translation>F&amp;avourites</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Symbolleiste</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Vor</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Adressleiste</source>
        <translation>Address bar</translation>
    </message>
    <message>
        <source>Internet-Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Bereit</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>&lt;li&gt;Noch keine Seiten besucht.&lt;/li&gt;</source>
        <translation>&lt;li&gt;No pages visited yet.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>Die Hilfe ist nicht installiert.</source>
        <translation>The help is not installed.</translation>
    </message>
    <message>
        <source>Hilfe - </source>
        <translation>Help - </translation>
    </message>
    <message>
        <source>Über </source>
        <translation>About </translation>
    </message>
    <message>
        <source>Die Programmauswahl konnte nicht gestartet werden.</source>
        <translation>The program selection could not be started.</translation>
    </message>
    <message>
        <source>Das E-Mail-Programm konnte nicht gestartet werden.</source>
        <translation>The e-mail program could not be started.</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>HTML Files (*.htm *.html)</source>
        <translation>HTML files (*.htm *.html)</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>GIF Files (*.gif)</source>
        <translation>GIF files (*.gif)</translation>
    </message>
    <message>
        <source>JPEG Files (*.jpg *.jpeg)</source>
        <translation>JPEG files (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>AU Files (*.au)</source>
        <translation>AU files (*.au)</translation>
    </message>
    <message>
        <source>AIFF Files (*.aif *.aiff)</source>
        <translation>AIFF files (*.aif *.aiff)</translation>
    </message>
    <message>
        <source>XBM Files (*.xbm)</source>
        <translation>XBM files (*.xbm)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>All files (*)</translation>
    </message>
</context>
<context>
    <name>CCalendarSheet</name>
    <message>
        <source>January</source>
        <translation>January</translation>
    </message>
    <message>
        <source>February</source>
        <translation>February</translation>
    </message>
    <message>
        <source>March</source>
        <translation>March</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>May</translation>
    </message>
    <message>
        <source>June</source>
        <translation>June</translation>
    </message>
    <message>
        <source>July</source>
        <translation>July</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>October</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>December</translation>
    </message>
    <message>
        <source>calender properties</source>
        <translation>Calendar properties</translation>
    </message>
    <message>
        <source>Size &amp;&amp; position</source>
        <translation>Size &amp;&amp; position</translation>
    </message>
    <message>
        <source>font &amp;&amp; color</source>
        <translation>Font &amp;&amp; colour</translation>
    </message>
    <message>
        <source>Year &amp;&amp; month</source>
        <translation>Year &amp;&amp; month</translation>
    </message>
    <message>
        <source>Startposition X:</source>
        <translation>Position X:</translation>
    </message>
    <message>
        <source>Startposition Y:</source>
        <translation>Position Y:</translation>
    </message>
    <message>
        <source>calender width:</source>
        <translation>Calendar width:</translation>
    </message>
    <message>
        <source>calender height:</source>
        <translation>Calendar height:</translation>
    </message>
    <message>
        <source>angle:</source>
        <translation>Angle:</translation>
    </message>
    <message>
        <source>mirror horizontal</source>
        <translation>Mirror horizontally</translation>
    </message>
    <message>
        <source>mirror vertical</source>
        <translation>Mirror vertically</translation>
    </message>
    <message>
        <source>portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>landscape</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>numbers</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>day names:</source>
        <translation>Day names:</translation>
    </message>
    <message>
        <source>select font</source>
        <translation>Choose font</translation>
    </message>
    <message>
        <source>select font for the numbers</source>
        <translation>Choose the font of the numbers</translation>
    </message>
    <message>
        <source>select font for the day names</source>
        <translation>Choose the font of the day names</translation>
    </message>
    <message>
        <source>select color</source>
        <translation>Choose colour</translation>
    </message>
    <message>
        <source>select color for the numbers</source>
        <translation>Choose the colour of the numbers</translation>
    </message>
    <message>
        <source>select color for the day names</source>
        <translation>Choose the colour of the day names</translation>
    </message>
    <message>
        <source>select color for sundays</source>
        <translation>Choose the colour of Sundays</translation>
    </message>
    <message>
        <source>select background color</source>
        <translation>Choose the background colour</translation>
    </message>
    <message>
        <source>sunday color</source>
        <translation>Sunday colour</translation>
    </message>
    <message>
        <source>background color</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>sunday:</source>
        <translation>Sunday:</translation>
    </message>
    <message>
        <source>background:</source>
        <translation>Background:</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>shadow</source>
        <translation>Shadow</translation>
    </message>
    <message>
        <source>short names</source>
        <translation>Short names</translation>
    </message>
    <message>
        <source>year</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>German</source>
        <translation>German</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>French</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>Please enter a number.</translation>
    </message>
    <message>
        <source>Please enter a number greater than 0 and at most 10000.</source>
        <translation>Please enter a number greater than 0 and at most 10000.</translation>
    </message>
    <message>
        <source>Please enter a number between -360 and 360.</source>
        <translation>Please enter a number between -360 and 360.</translation>
    </message>
</context>
<context>
    <name>CCalibrationDialog</name>
    <message>
        <source>Printercalibration</source>
        <translation>Printer calibration</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Value 1</source>
        <translation>Value 1</translation>
    </message>
    <message>
        <source>Value 2</source>
        <translation>Value 2</translation>
    </message>
    <message>
        <source>Print calibrationsheet now</source>
        <translation>Print calibration sheet now</translation>
    </message>
    <message>
        <source>Reset calibration</source>
        <translation>Reset calibration</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>The printer name &quot;%1&quot; cannot be stored in the calibration file.</source>
        <translation>The printer name &quot;%1&quot; cannot be stored in the calibration file.</translation>
    </message>
</context>
<context>
    <name>CChoiceDialog</name>
    <message>
        <source>choose effect</source>
        <translation>Choose effect</translation>
    </message>
    <message>
        <source>choose cut out</source>
        <translation>Choose cut-out</translation>
    </message>
    <message>
        <source>choose textposition</source>
        <translation>Choose text position</translation>
    </message>
    <message>
        <source>choose frame</source>
        <translation>Choose frame</translation>
    </message>
    <message>
        <source>choose page layout</source>
        <translation>Choose page layout</translation>
    </message>
    <message>
        <source>select fun effects</source>
        <translation>Choose fun effects</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CChoosers</name>
    <message>
        <source>The %1 is not installed, so it cannot be opened.
Please repeat the installation of the program.</source>
        <translation>The %1 is not installed, so it cannot be opened.
Please repeat the installation of the program.</translation>
    </message>
    <message>
        <source>font dialog</source>
        <translation>font dialog</translation>
    </message>
    <message>
        <source>colour dialog</source>
        <translation>colour dialog</translation>
    </message>
</context>
<context>
    <name>CColorDialog</name>
    <message>
        <source>choose color</source>
        <translation>Choose colour</translation>
    </message>
    <message>
        <source>RGB values</source>
        <translation>RGB values</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>&amp;red</source>
        <translation>&amp;Red</translation>
    </message>
    <message>
        <source>&amp;green</source>
        <translation>&amp;Green</translation>
    </message>
    <message>
        <source>&amp;blue</source>
        <translation>&amp;Blue</translation>
    </message>
    <message>
        <source>HSB values</source>
        <translation>HSB values</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>&amp;Hue</source>
        <translation>&amp;Hue</translation>
    </message>
    <message>
        <source>&amp;saturation</source>
        <translation>&amp;Saturation</translation>
    </message>
    <message>
        <source>b&amp;rightness</source>
        <translation>B&amp;rightness</translation>
    </message>
    <message>
        <source>new color</source>
        <translation>New colour</translation>
    </message>
    <message>
        <source>current color</source>
        <translation>Current colour</translation>
    </message>
    <message>
        <source>pipette</source>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>Pick the colour from the picture</source>
        <translation>Pick the colour from the picture</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CDesignView</name>
    <message>
        <source>page</source>
        <translation>Page</translation>
    </message>
</context>
<context>
    <name>CFontDialog</name>
    <message>
        <source>choose a font</source>
        <translation>Choose font</translation>
    </message>
    <message>
        <source>&amp;available fonts</source>
        <translation>&amp;Available fonts</translation>
    </message>
    <message>
        <source>available fonts</source>
        <translation>Available fonts</translation>
    </message>
    <message>
        <source>&amp;bold</source>
        <translation>&amp;Bold</translation>
    </message>
    <message>
        <source>&amp;inclined</source>
        <translation>&amp;Italic</translation>
    </message>
    <message>
        <source>&amp;underline</source>
        <translation>&amp;Underline</translation>
    </message>
    <message>
        <source>font preview</source>
        <translation>Font preview</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CHeaderBar</name>
    <message>
        <source>wizard steps</source>
        <translation>Wizard steps</translation>
    </message>
</context>
<context>
    <name>CImageFileDialog</name>
    <message>
        <source>All known formats</source>
        <translation>All known formats</translation>
    </message>
    <message>
        <source>Windows Bitmap (*.BMP)</source>
        <translation>Windows bitmap (*.BMP)</translation>
    </message>
    <message>
        <source>JPEG-Bilder (*.JPG)</source>
        <translation>JPEG pictures (*.JPG)</translation>
    </message>
    <message>
        <source>JPEG 2000 (*.J2K,*.JP2)</source>
        <translation>JPEG 2000 (*.J2K,*.JP2)</translation>
    </message>
    <message>
        <source>Kodak PhotoCD</source>
        <translation>Kodak Photo CD</translation>
    </message>
    <message>
        <source>TIFF format</source>
        <translation>TIFF pictures</translation>
    </message>
    <message>
        <source>GIF format</source>
        <translation>GIF pictures</translation>
    </message>
    <message>
        <source>Portable network graphic (*.PNG)</source>
        <translation>PNG pictures (*.PNG)</translation>
    </message>
    <message>
        <source>Adobe photoshop (*.PSD)</source>
        <translation>Adobe Photoshop (*.PSD)</translation>
    </message>
    <message>
        <source>Interchange file format (*.IFF)</source>
        <translation>Interchange File Format (*.IFF)</translation>
    </message>
    <message>
        <source>Sun raster (*.RAS)</source>
        <translation>Sun raster (*.RAS)</translation>
    </message>
    <message>
        <source>Targa (*.TGA)</source>
        <translation>Targa (*.TGA)</translation>
    </message>
    <message>
        <source>Gem IMG (*.IMG)</source>
        <translation>GEM IMG (*.IMG)</translation>
    </message>
    <message>
        <source>Win cursor (*.CUR)</source>
        <translation>Windows cursor (*.CUR)</translation>
    </message>
    <message>
        <source>Win Icon (*.ICO)</source>
        <translation>Windows icon (*.ICO)</translation>
    </message>
    <message>
        <source>Windows metafile (*.WMF)</source>
        <translation>Windows metafile (*.WMF)</translation>
    </message>
    <message>
        <source>XWindows bitmap (*.XWD)</source>
        <translation>X Window dump (*.XWD)</translation>
    </message>
    <message>
        <source>Mac paint (*.MAC)</source>
        <translation>MacPaint (*.MAC)</translation>
    </message>
    <message>
        <source>Load Image</source>
        <translation>Open picture</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Save as picture</translation>
    </message>
    <message>
        <source>enable preview</source>
        <translation>Show preview</translation>
    </message>
    <message>
        <source>the slideshow is not installed</source>
        <translation>The slideshow is not installed</translation>
    </message>
    <message>
        <source>The picture information cannot be read:
%1</source>
        <translation>The picture information cannot be read:
%1</translation>
    </message>
    <message>
        <source>image information</source>
        <translation>Picture information</translation>
    </message>
</context>
<context>
    <name>CImageInfoDialog</name>
    <message>
        <source>unknown</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>image information</source>
        <translation>Picture information</translation>
    </message>
    <message>
        <source>filename:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>width in pixels</source>
        <translation>Width in pixels</translation>
    </message>
    <message>
        <source>height in pixels</source>
        <translation>Height in pixels</translation>
    </message>
    <message>
        <source>size :</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>bits per pixel:</source>
        <translation>Bits per pixel:</translation>
    </message>
</context>
<context>
    <name>CImagePropertiesDialog</name>
    <message>
        <source>imageproperties</source>
        <translation>Picture properties</translation>
    </message>
    <message>
        <source>startpoint X:</source>
        <translation>Position X:</translation>
    </message>
    <message>
        <source>startpoint Y:</source>
        <translation>Position Y:</translation>
    </message>
    <message>
        <source>angle :</source>
        <translation>Angle:</translation>
    </message>
    <message>
        <source>height:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>width:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>load image</source>
        <translation>Load picture</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>Please enter a number.</translation>
    </message>
    <message>
        <source>Please enter a number greater than 0 and at most 10000.</source>
        <translation>Please enter a number greater than 0 and at most 10000.</translation>
    </message>
</context>
<context>
    <name>CJpeg2000OptionsDialog</name>
    <message>
        <source>JPEG2000 options</source>
        <translation>JPEG 2000 options</translation>
    </message>
    <message>
        <source>compression parameters</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>lossless compression</source>
        <translation>Lossless compression</translation>
    </message>
    <message>
        <source>compression factor %</source>
        <translation>Compression factor %</translation>
    </message>
    <message>
        <source>size of the compressed file</source>
        <translation>Size of the compressed file</translation>
    </message>
    <message>
        <source>qualityfactor (0-100)</source>
        <translation>Quality factor (0–100)</translation>
    </message>
    <message>
        <source>compression factor in percent</source>
        <translation>Compression factor in percent</translation>
    </message>
    <message>
        <source>size of the compressed file in bytes</source>
        <translation>Size of the compressed file in bytes</translation>
    </message>
    <message>
        <source> bytes</source>
        <translation> bytes</translation>
    </message>
    <message>
        <source>qualityfactor</source>
        <translation>Quality factor</translation>
    </message>
    <message>
        <source>qualityfactor value</source>
        <translation>Quality factor value</translation>
    </message>
</context>
<context>
    <name>CJpegOptionsDialog</name>
    <message>
        <source>save options</source>
        <translation>JPEG options</translation>
    </message>
    <message>
        <source>JPEG-compression parameters</source>
        <translation>JPEG compression</translation>
    </message>
    <message>
        <source>quality</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>quality in percent</source>
        <translation>Quality in percent</translation>
    </message>
    <message>
        <source>bad</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>good</source>
        <translation>High</translation>
    </message>
    <message>
        <source>samplingfactor:</source>
        <translation>Sampling factor:</translation>
    </message>
    <message>
        <source>samplingfactor</source>
        <translation>Sampling factor</translation>
    </message>
</context>
<context>
    <name>CMailSender</name>
    <message>
        <source>The e-mail program could not be started:
%1

The picture of your design is saved as:
%2</source>
        <translation>The e-mail program could not be started:
%1

The picture of your design is saved as:
%2</translation>
    </message>
    <message>
        <source>send design by e-mail</source>
        <translation>Send design by e-mail</translation>
    </message>
</context>
<context>
    <name>CMessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CNoticeDialog</name>
    <message>
        <source>Please select the part of the picture with the mouse first.</source>
        <translation>Please select the part of the picture with the mouse first.</translation>
    </message>
    <message>
        <source>This function needs a picture.
Please load a picture first.</source>
        <translation>This function needs a picture.
Please load a picture first.</translation>
    </message>
    <message>
        <source>The changes have been applied to the picture.</source>
        <translation>The changes have been applied to the picture.</translation>
    </message>
    <message>
        <source>The picture is too small for this function.</source>
        <translation>The picture is too small for this function.</translation>
    </message>
    <message>
        <source>The picture has been saved.</source>
        <translation>The picture has been saved.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>COutputMessage</name>
    <message>
        <source>You did not select a file.
Please select a file first.</source>
        <translation>No file is selected.
Please select a file first.</translation>
    </message>
    <message>
        <source>Printing error.
Check yur printer please.</source>
        <translation>Printing failed.
Please check your printer.</translation>
    </message>
    <message>
        <source>This functino foes not work on encrypted images.</source>
        <translation>This function does not work on encrypted pictures.</translation>
    </message>
    <message>
        <source>Message %1</source>
        <translation>Message %1</translation>
    </message>
</context>
<context>
    <name>CPageEditor</name>
    <message>
        <source>New Text</source>
        <translation>New text</translation>
    </message>
    <message>
        <source>These pictures could not be loaded and were left out:
%1</source>
        <translation>These pictures could not be loaded and were left out:
%1</translation>
    </message>
    <message>
        <source>The picture in the clipboard cannot be used: %1.</source>
        <translation>The picture in the clipboard cannot be used: %1.</translation>
    </message>
    <message>
        <source>The picture %1 could not be loaded: %2. The previous picture stays.</source>
        <translation>The picture %1 could not be loaded: %2. The previous picture stays.</translation>
    </message>
</context>
<context>
    <name>CPageFormatDialog</name>
    <message>
        <source>pageformat</source>
        <translation>Page format</translation>
    </message>
    <message>
        <source>Portraet</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>landscape</source>
        <translation>Landscape</translation>
    </message>
</context>
<context>
    <name>CPasswordDialog</name>
    <message>
        <source>Passworteingabe</source>
        <translation>Enter password</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirm password</translation>
    </message>
    <message>
        <source>Bitte geben Sie Ihr Passwort ein:
(Maximale Länge 10 Stellen)</source>
        <translation>Please enter your password:
(at most 10 characters)</translation>
    </message>
    <message>
        <source>Bitte bestätigen Sie Ihr Passwort:
(Maximale Länge 10 Stellen)</source>
        <translation>Please confirm your password:
(at most 10 characters)</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Hide password</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>CPictureExporter</name>
    <message>
        <source>Save Image</source>
        <translation>Save as picture</translation>
    </message>
    <message>
        <source>The design (%1 x %2 mm) cannot be made into a picture at %3 DPI: it would be empty or too large. Please choose a lower resolution.</source>
        <translation>The design (%1 × %2 mm) cannot be made into a picture at %3 dpi: it would be empty or too large. Please choose a lower resolution.</translation>
    </message>
    <message>
        <source>The picture could not be saved as
%1

%2</source>
        <translation>The picture could not be saved as
%1

%2</translation>
    </message>
</context>
<context>
    <name>CPreviewBox</name>
    <message>
        <source>preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>loading…</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>no preview</source>
        <translation>No preview</translation>
    </message>
</context>
<context>
    <name>CPreviewFrame</name>
    <message>
        <source>no preview</source>
        <translation>No preview</translation>
    </message>
    <message>
        <source>preview of the label sheet</source>
        <translation>Preview of the label sheet</translation>
    </message>
</context>
<context>
    <name>CPrintBar</name>
    <message>
        <source>Multiple layout settings</source>
        <translation>Labels to print</translation>
    </message>
    <message>
        <source>Startpos.:</source>
        <translation>Start at:</translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>Labels:</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>repeat the design in the chosen labels of the sheet</source>
        <translation>Repeat the design on the chosen labels of the sheet</translation>
    </message>
    <message>
        <source>print quality</source>
        <translation>Print quality</translation>
    </message>
    <message>
        <source>low 150, normal 200, high 300, excellent 400 dots per inch</source>
        <translation>Low 150, normal 200, high 300, excellent 400 dots per inch</translation>
    </message>
    <message>
        <source>Mirroring</source>
        <translation>Mirror</translation>
    </message>
    <message>
        <source>print the page mirrored left to right</source>
        <translation>Print the page mirrored left to right</translation>
    </message>
</context>
<context>
    <name>CPrintStep</name>
    <message>
        <source>print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Save the print as a PDF file</source>
        <translation>Save the print as a PDF file</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>The page cannot be printed: %1.
Please choose a lower print quality.</source>
        <translation>The page cannot be printed: %1.
Please choose a lower print quality.</translation>
    </message>
    <message>
        <source>The PDF file could not be written: %1</source>
        <translation>The PDF file could not be written: %1</translation>
    </message>
</context>
<context>
    <name>CPrintTitleDialog</name>
    <message>
        <source>Enter Print header</source>
        <translation>Enter print heading</translation>
    </message>
    <message>
        <source>Bitte geben Sie die Druck-
überschrift ein.</source>
        <translation>Please enter the
print heading.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CProductDialog</name>
    <message>
        <source>Etiketten · Karten · Fotopapiere</source>
        <translation>Labels · cards · photo papers</translation>
    </message>
    <message>
        <source>Select Parvin Product</source>
        <translation>Choose a Parvin product</translation>
    </message>
    <message>
        <source>&amp;Product choice:</source>
        <translation>&amp;Products:</translation>
    </message>
    <message>
        <source>Preselected product &amp;group</source>
        <translation>Product &amp;group</translation>
    </message>
    <message>
        <source>Product choice</source>
        <translation>Products</translation>
    </message>
    <message>
        <source>Preselected product group</source>
        <translation>Product group</translation>
    </message>
    <message>
        <source>Product description</source>
        <translation>Product description</translation>
    </message>
    <message>
        <source>Preview of the label sheet</source>
        <translation>Preview of the label sheet</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Choose</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>The label templates cannot be read.</source>
        <translation>The label templates cannot be read.</translation>
    </message>
    <message>
        <source>The help page cannot be opened:
%1</source>
        <translation>The help page cannot be opened:
%1</translation>
    </message>
</context>
<context>
    <name>CProgressWindow</name>
    <message>
        <source>printing in progress...</source>
        <translation>Printing…</translation>
    </message>
    <message>
        <source>page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>object</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Cancel printing</source>
        <translation>Cancel printing</translation>
    </message>
</context>
<context>
    <name>CQvcomposerDoc</name>
    <message>
        <source>Untitled design</source>
        <translation>Untitled design</translation>
    </message>
</context>
<context>
    <name>CQvcomposerView</name>
    <message>
        <source>catalogue</source>
        <translation>Catalogue</translation>
    </message>
</context>
<context>
    <name>CResolutionDialog</name>
    <message>
        <source>select resolution</source>
        <translation>Choose resolution</translation>
    </message>
    <message>
        <source>resolution</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>autotrim</source>
        <translation>Trim white borders</translation>
    </message>
    <message>
        <source>cut away the white borders around the design</source>
        <translation>Cut away the white borders around the design</translation>
    </message>
    <message>
        <source>low resolution
75 DPI</source>
        <translation>Low resolution
75 dpi</translation>
    </message>
    <message>
        <source>default resolution
150 DPI</source>
        <translation>Normal resolution
150 dpi</translation>
    </message>
    <message>
        <source>high resolution
300 DPI</source>
        <translation>High resolution
300 dpi</translation>
    </message>
    <message>
        <source>very high resolution
600 DPI (long calculationtime)</source>
        <translation>Very high resolution
600 dpi (takes long to calculate)</translation>
    </message>
</context>
<context>
    <name>CRulerBar</name>
    <message>
        <source>horizontal ruler</source>
        <translation>Horizontal ruler</translation>
    </message>
    <message>
        <source>vertical ruler</source>
        <translation>Vertical ruler</translation>
    </message>
</context>
<context>
    <name>CStepBar</name>
    <message>
        <source>step %1</source>
        <translation>Step %1</translation>
    </message>
</context>
<context>
    <name>CTextEntryDialog</name>
    <message>
        <source>enter text</source>
        <translation>Enter text</translation>
    </message>
    <message>
        <source>textinput</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>Refresh</translation>
    </message>
</context>
<context>
    <name>CTextPropertiesDialog</name>
    <message>
        <source>textproperties</source>
        <translation>Text properties</translation>
    </message>
    <message>
        <source>startpoint X:</source>
        <translation>Position X:</translation>
    </message>
    <message>
        <source>startpoint Y:</source>
        <translation>Position Y:</translation>
    </message>
    <message>
        <source>angle :</source>
        <translation>Angle:</translation>
    </message>
    <message>
        <source>fontsize:</source>
        <translation>Font size:</translation>
    </message>
    <message>
        <source>linedistance:</source>
        <translation>Line spacing:</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>left adjusted</source>
        <translation>Left aligned</translation>
    </message>
    <message>
        <source>centerd</source>
        <translation>Centred</translation>
    </message>
    <message>
        <source>right adjusted</source>
        <translation>Right aligned</translation>
    </message>
    <message>
        <source>mirror horizontally</source>
        <translation>Mirror horizontally</translation>
    </message>
    <message>
        <source>mirror vertically</source>
        <translation>Mirror vertically</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>Please enter a number.</translation>
    </message>
</context>
<context>
    <name>CTextSizeBar</name>
    <message>
        <source>fontsize in mm</source>
        <translation>Font size in mm</translation>
    </message>
    <message>
        <source>linedistance in %</source>
        <translation>Line spacing in %</translation>
    </message>
    <message>
        <source>fontsize in mm</source>
        <comment>label</comment>
        <translation>Size
in mm</translation>
    </message>
    <message>
        <source>linedistance
in %</source>
        <comment>label</comment>
        <translation>Spacing
in %</translation>
    </message>
</context>
<context>
    <name>CWizardState</name>
    <message>
        <source>There are no categories to choose from.
The category list of the installation is missing or empty.</source>
        <translation>There are no categories to choose from.
The category list of the installation is missing or empty.</translation>
    </message>
    <message>
        <source>Please choose a template first, then click on &quot;continue&quot;.</source>
        <translation>Please choose a template first, then click “Continue”.</translation>
    </message>
    <message>
        <source>The product selection is not installed.
Label templates by product cannot be chosen.</source>
        <translation>The product selection is not installed.
Label templates by product cannot be chosen.</translation>
    </message>
    <message>
        <source>The template &quot;%1&quot; could not be opened.
%2</source>
        <translation>The template “%1” could not be opened.
%2</translation>
    </message>
    <message>
        <source>The design could not be saved as &quot;%1&quot;.
%2
The design is still open.</source>
        <translation>The design could not be saved as “%1”.
%2
The design is still open.</translation>
    </message>
    <message>
        <source>Print wizzard</source>
        <translation>Print wizard</translation>
    </message>
    <message>
        <source>The picture could not be placed.</source>
        <translation>The picture could not be placed.</translation>
    </message>
    <message>
        <source>The picture could not be read.</source>
        <translation>The picture could not be read.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Save design</translation>
    </message>
    <message>
        <source>Lumetrion Druckvorlagen (*.lqd)</source>
        <translation>Lumetrion designs (*.lqd)</translation>
    </message>
</context>
<context>
    <name>CZoomBar</name>
    <message>
        <source>zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>pointer position</source>
        <translation>Pointer position</translation>
    </message>
</context>
<context>
    <name>Categories</name>
    <message>
        <source>Einladungen</source>
        <translation>Invitations</translation>
    </message>
    <message>
        <source>Glückwunschkarten</source>
        <translation>Greeting cards</translation>
    </message>
    <message>
        <source>Visitenkarten</source>
        <translation>Business cards</translation>
    </message>
    <message>
        <source>Fotoseiten</source>
        <translation>Photo pages</translation>
    </message>
    <message>
        <source>Schilder und Aushänge</source>
        <translation>Signs and notices</translation>
    </message>
    <message>
        <source>Fototassen</source>
        <translation>Photo mugs</translation>
    </message>
    <message>
        <source>Kalender</source>
        <translation>Calendars</translation>
    </message>
    <message>
        <source>CD- und DVD-Etiketten</source>
        <translation>CD and DVD labels</translation>
    </message>
    <message>
        <source>Ordneretiketten und Schilder</source>
        <translation>Folder labels and signs</translation>
    </message>
    <message>
        <source>Etiketten nach Produkt</source>
        <translation>Labels by product</translation>
    </message>
    <message>
        <source>Persönliche Vorlagen</source>
        <translation>Personal templates</translation>
    </message>
    <message>
        <source>Leere Seite</source>
        <translation>Blank page</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>enter new
text</source>
        <translation>New
text</translation>
    </message>
    <message>
        <source>enter a new text</source>
        <translation>Enter a new text</translation>
    </message>
    <message>
        <source>edit text</source>
        <translation>Edit text</translation>
    </message>
    <message>
        <source>edit the selected text</source>
        <translation>Edit the selected text</translation>
    </message>
    <message>
        <source>delete text</source>
        <translation>Delete text</translation>
    </message>
    <message>
        <source>delete the selected text</source>
        <translation>Delete the selected text</translation>
    </message>
    <message>
        <source>choose
font</source>
        <translation>Choose
font</translation>
    </message>
    <message>
        <source>choose the font</source>
        <translation>Choose the font</translation>
    </message>
    <message>
        <source>choose fontcolor</source>
        <translation>Font colour</translation>
    </message>
    <message>
        <source>choose the colour of the text</source>
        <translation>Choose the colour of the text</translation>
    </message>
    <message>
        <source>load and insert image</source>
        <translation>Insert photo</translation>
    </message>
    <message>
        <source>paste from
clipboard</source>
        <translation>Paste from
clipboard</translation>
    </message>
    <message>
        <source>paste a picture from the clipboard</source>
        <translation>Paste a photo from the clipboard</translation>
    </message>
    <message>
        <source>delete image</source>
        <translation>Delete photo</translation>
    </message>
    <message>
        <source>delete the selected image</source>
        <translation>Delete the selected photo</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Le</source>
        <translation>Le</translation>
    </message>
    <message>
        <source>Ri</source>
        <translation>Ri</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Bo</source>
        <translation>Bo</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>previous step</source>
        <translation>Previous step</translation>
    </message>
    <message>
        <source>continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>next step</source>
        <translation>Next step</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>quit printwizzard</source>
        <translation>Quit the print wizard</translation>
    </message>
    <message>
        <source>200 %</source>
        <translation>200 %</translation>
    </message>
    <message>
        <source>150 %</source>
        <translation>150 %</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>75 %</source>
        <translation>75 %</translation>
    </message>
    <message>
        <source>50 %</source>
        <translation>50 %</translation>
    </message>
    <message>
        <source>all</source>
        <translation>Whole page</translation>
    </message>
    <message>
        <source>play sound</source>
        <translation>Play sound</translation>
    </message>
    <message>
        <source>save as
image</source>
        <translation>Save as
picture</translation>
    </message>
    <message>
        <source>save your design as a picture file</source>
        <translation>Save your design as a picture file</translation>
    </message>
    <message>
        <source>send design
by e-mail</source>
        <translation>Send design
by e-mail</translation>
    </message>
    <message>
        <source>send your design as a picture by e-mail</source>
        <translation>Send your design as a picture by e-mail</translation>
    </message>
    <message>
        <source>Calibrate
Printer</source>
        <translation>Calibrate
printer</translation>
    </message>
    <message>
        <source>Calibrate Printer</source>
        <translation>Calibrate the printer</translation>
    </message>
    <message>
        <source>adjust
printer</source>
        <translation>Printer
settings</translation>
    </message>
    <message>
        <source>adjust your printer</source>
        <translation>Choose and set up your printer</translation>
    </message>
    <message>
        <source>start
printing</source>
        <translation>Start
printing</translation>
    </message>
    <message>
        <source>Click here to print your layout.</source>
        <translation>Print your design</translation>
    </message>
    <message>
        <source>Centre horizontally</source>
        <translation>Centre horizontally</translation>
    </message>
    <message>
        <source>Centre vertically</source>
        <translation>Centre vertically</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Align left</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Align right</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>Align top</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>Align bottom</translation>
    </message>
    <message>
        <source>save
design</source>
        <translation>Save
design</translation>
    </message>
    <message>
        <source>save your design to use it again later</source>
        <translation>Save your design to use it again later</translation>
    </message>
    <message>
        <source>save design
as…</source>
        <translation>Save design
as…</translation>
    </message>
    <message>
        <source>save your design under a new name</source>
        <translation>Save your design under a new name</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>rotate 90°</source>
        <translation>Rotate by 90°</translation>
    </message>
    <message>
        <source>mirror horizontally</source>
        <translation>Mirror horizontally</translation>
    </message>
    <message>
        <source>mirror vertically</source>
        <translation>Mirror vertically</translation>
    </message>
    <message>
        <source>adjust left</source>
        <translation>Align left</translation>
    </message>
    <message>
        <source>center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>adjust right</source>
        <translation>Align right</translation>
    </message>
    <message>
        <source>edit text</source>
        <translation>Edit text</translation>
    </message>
    <message>
        <source>delete text</source>
        <translation>Delete text</translation>
    </message>
    <message>
        <source>properties</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>send to back</source>
        <translation>Send to back</translation>
    </message>
    <message>
        <source>bring to front</source>
        <translation>Bring to front</translation>
    </message>
    <message>
        <source>copy to clipboard</source>
        <translation>Copy to clipboard</translation>
    </message>
    <message>
        <source>paste from clipboard</source>
        <translation>Paste from clipboard</translation>
    </message>
    <message>
        <source>delete image</source>
        <translation>Delete photo</translation>
    </message>
    <message>
        <source>rotate by 90°</source>
        <translation>Rotate by 90°</translation>
    </message>
    <message>
        <source>delete calender</source>
        <translation>Delete calendar</translation>
    </message>
    <message>
        <source>calender properties</source>
        <translation>Calendar properties</translation>
    </message>
    <message>
        <source>send back</source>
        <translation>Send to back</translation>
    </message>
    <message>
        <source>send to front</source>
        <translation>Bring to front</translation>
    </message>
</context>
<context>
    <name>DeleteDialog</name>
    <message>
        <source>Löschen von temporären Internetdateien</source>
        <translation>Delete temporary internet files</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Favorites</name>
    <message>
        <source>Zu Favoriten hinzufügen</source>
        <translation>Add to favourites</translation>
    </message>
    <message>
        <source>Favoriten verwalten</source>
        <translation>Organise favourites</translation>
    </message>
</context>
<context>
    <name>MessageCatalogue</name>
    <message>
        <source>Please insert a diskette in drive A:.</source>
        <translation>Please insert a floppy disk into drive A:.</translation>
    </message>
    <message>
        <source>Please insert a CD-Rom into the CD-Rom drive.</source>
        <translation>Please insert a CD into the CD drive.</translation>
    </message>
    <message>
        <source>Please insert a memorycard.</source>
        <translation>Please insert a memory card.</translation>
    </message>
    <message>
        <source>Error reading from the diskdrive. Please check, if the diskette has been inserted correctly.</source>
        <translation>The floppy disk could not be read. Please check that it is inserted correctly.</translation>
    </message>
    <message>
        <source>Error reading from the cd-romdrive. Please check, if the CD-Rom has been inserted correctly.</source>
        <translation>The CD could not be read. Please check that it is inserted correctly.</translation>
    </message>
    <message>
        <source>Error reading the memorycard. Please check, if the card has been inserted correctly.</source>
        <translation>The memory card could not be read. Please check that it is inserted correctly.</translation>
    </message>
    <message>
        <source>No CD-Rom device found. The function cannot be used.</source>
        <translation>No CD drive was found. This function cannot be used.</translation>
    </message>
    <message>
        <source>No device for memorycards found. The function cannot be used.</source>
        <translation>No memory card reader was found. This function cannot be used.</translation>
    </message>
    <message>
        <source>There is no scannerdriver installed. The function cannot be used.</source>
        <translation>No scanner driver is installed. This function cannot be used.</translation>
    </message>
    <message>
        <source>No driver for digitalcameras installed. The function cannot be used.</source>
        <translation>No digital camera driver is installed. This function cannot be used.</translation>
    </message>
    <message>
        <source>Switch on the scanner and put the image on the scanner.</source>
        <translation>Switch on the scanner and place the picture on it.</translation>
    </message>
    <message>
        <source>Connect your camera to the PC and switch it on. Enable the transfermode of your camera.
</source>
        <translation>Connect your camera to the computer and switch it on. Then switch the camera to its transfer mode.</translation>
    </message>
    <message>
        <source>Cannot establish a connection to the scanner. Please check if it is switch on and connected to your PC.</source>
        <translation>The scanner cannot be reached. Please check that it is switched on and connected to your computer.</translation>
    </message>
    <message>
        <source>Cannot establish a connection to your camera. Please check if it is switched on and connected to your PC.</source>
        <translation>The camera cannot be reached. Please check that it is switched on and connected to your computer.</translation>
    </message>
    <message>
        <source>Are you shure you want to quit ?</source>
        <translation>Are you sure you want to quit?</translation>
    </message>
    <message>
        <source>vesko&apos;s lumetrion does not run with a resolution of less than 800x600 pixels. Please change the displaysettings of your PC.</source>
        <translation>vesko&apos;s lumetrion needs a screen resolution of at least 800 × 600 pixels. Please change the display settings of your computer.</translation>
    </message>
    <message>
        <source>Select an image with the left mousebutton. To select several images, press also the button Strg on your keyboard.</source>
        <translation>Select a picture with the left mouse button. To select several pictures, hold down the Ctrl key as well.</translation>
    </message>
    <message>
        <source>Please define the basepoint first, this function cannot work without a basepoint.</source>
        <translation>Please set the base point first; this function needs it.</translation>
    </message>
    <message>
        <source>Are you shure, that you want to delete the selected image(s) ?</source>
        <translation>Are you sure you want to delete the selected pictures?</translation>
    </message>
    <message>
        <source>No image can be deleted, because
you did not select any image.
Please select the images that you want tp delete by using the left mousebutton.</source>
        <translation>No picture can be deleted because
no picture is selected.
Please select the pictures you want to delete with the left mouse button.</translation>
    </message>
    <message>
        <source>You did not select a file.
Please select a file first.</source>
        <translation>No file is selected.
Please select a file first.</translation>
    </message>
    <message>
        <source>The slideshow has finished.
Do you want to start it again ?</source>
        <translation>The slideshow has finished.
Do you want to start it again?</translation>
    </message>
    <message>
        <source>You have made changes to the image.
Do you want to save it ?</source>
        <translation>You have changed the picture.
Do you want to save it?</translation>
    </message>
    <message>
        <source>No image is currently loaded.
Please load an image first.</source>
        <translation>No picture is loaded.
Please load a picture first.</translation>
    </message>
    <message>
        <source>Printing error.
Check yur printer please.</source>
        <translation>Printing failed.
Please check your printer.</translation>
    </message>
    <message>
        <source>No images are currently loaed.
We cannot save anything.</source>
        <translation>No pictures are loaded.
There is nothing to save.</translation>
    </message>
    <message>
        <source>vesko&apos;s lumetrion needs a colodepth of at least 16 Bit (high color).
Please change the colordepth of your displaysettings to a higher value.</source>
        <translation>vesko&apos;s lumetrion needs a colour depth of at least 16 bits (high colour).
Please raise the colour depth in the display settings.</translation>
    </message>
    <message>
        <source>Error when loading a file.
The process will be cancelled.</source>
        <translation>A file could not be loaded.
The process is cancelled.</translation>
    </message>
    <message>
        <source>The password is wrong.
The image cannot be opened.
Do You want to enter the password again ?</source>
        <translation>The password is wrong.
The picture cannot be opened.
Do you want to enter the password again?</translation>
    </message>
    <message>
        <source>Error creating a MP3 decoder !</source>
        <translation>The MP3 decoder could not be created.</translation>
    </message>
    <message>
        <source>Error openeing the MP3-outputchannel !</source>
        <translation>The MP3 output channel could not be opened.</translation>
    </message>
    <message>
        <source>Error creating the inputobject for MP3 !</source>
        <translation>The MP3 input could not be created.</translation>
    </message>
    <message>
        <source>Error : cannot open inputchannel.</source>
        <translation>The input channel cannot be opened.</translation>
    </message>
    <message>
        <source>You have made changes to the slideshow.
Do you want to save yur changes ?</source>
        <translation>You have changed the slideshow.
Do you want to save your changes?</translation>
    </message>
    <message>
        <source>This file has been already loaded.</source>
        <translation>This file is already loaded.</translation>
    </message>
    <message>
        <source>Load a slideshow first.</source>
        <translation>Please load a slideshow first.</translation>
    </message>
    <message>
        <source>Wrong fileformat or wrong filename !</source>
        <translation>Wrong file format or file name.</translation>
    </message>
    <message>
        <source>You have made changes to the current image.
Do you want to save it ?</source>
        <translation>You have changed the current picture.
Do you want to save it?</translation>
    </message>
    <message>
        <source>File cannot be created !</source>
        <translation>The file cannot be created.</translation>
    </message>
    <message>
        <source>You did not enter a subject !
Shall the e-mail be send anyway ?</source>
        <translation>You did not enter a subject.
Send the e-mail anyway?</translation>
    </message>
    <message>
        <source>Attention: You did not enter a recipent !</source>
        <translation>Please note: you did not enter a recipient.</translation>
    </message>
    <message>
        <source>Error sending the e-mail.</source>
        <translation>The e-mail could not be sent.</translation>
    </message>
    <message>
        <source>Error sending number:</source>
        <translation>Sending failed, error number:</translation>
    </message>
    <message>
        <source>Do you want to save your text to the image ?</source>
        <translation>Do you want to save your text in the picture?</translation>
    </message>
    <message>
        <source>The folder bin\tmp cannot be found or created !</source>
        <translation>The folder bin\tmp cannot be found or created.</translation>
    </message>
    <message>
        <source>The folder Emaildata cannot be found or created!</source>
        <translation>The folder Emaildata cannot be found or created.</translation>
    </message>
    <message>
        <source>No printer installed.
Printing functions cannot be used !</source>
        <translation>No printer is installed.
Printing is not available.</translation>
    </message>
    <message>
        <source>The angle is out of range. The allowed range is fomr -20° to 20 ° from the horizontal or vertical axes.</source>
        <translation>The angle is out of range. Allowed are -20° to 20° from the horizontal or vertical axis.</translation>
    </message>
    <message>
        <source>There is nothing in the clipboard.</source>
        <translation>There is nothing in the clipboard.</translation>
    </message>
    <message>
        <source>Deleting temporary file has been finished.</source>
        <translation>The temporary files have been deleted.</translation>
    </message>
    <message>
        <source>You have made changes to the printlayout.
Do you want to save your changes ?</source>
        <translation>You have changed the design.
Do you want to save your changes?</translation>
    </message>
    <message>
        <source>The printlyouot is empty. It cannot be saved. Enter at least one text or one image.</source>
        <translation>The design is empty and cannot be saved. Add at least one text or one picture.</translation>
    </message>
    <message>
        <source>This folder does not contain printlayouts. The folder cannot be changed.</source>
        <translation>This folder holds no designs. The folder cannot be changed.</translation>
    </message>
    <message>
        <source>This functino foes not work on encrypted images.</source>
        <translation>This function does not work on encrypted pictures.</translation>
    </message>
    <message>
        <source>The selelected adresses will be deleted. Are you shure ?</source>
        <translation>The selected addresses will be deleted. Are you sure?</translation>
    </message>
    <message>
        <source>The mainmemory is full.
We cannot load more images.</source>
        <translation>The memory is full.
No more pictures can be loaded.</translation>
    </message>
    <message>
        <source>The mainmemory </source>
        <translation>The memory </translation>
    </message>
    <message>
        <source>The mainmemory is full.
All other images will be stored on the harddisk, but not loaded to memory.</source>
        <translation>The memory is full.
All further pictures are kept on the hard disk and not loaded into memory.</translation>
    </message>
    <message>
        <source>No CD-Recorder device found.</source>
        <translation>No CD writer was found.</translation>
    </message>
    <message>
        <source>Your CD-recorder does not support CD-RWs.</source>
        <translation>Your CD writer does not support rewritable CDs.</translation>
    </message>
    <message>
        <source>Warning:
All data on the CD will be destroyed.
Are you shure ?</source>
        <translation>Warning:
All data on the CD will be erased.
Are you sure?</translation>
    </message>
    <message>
        <source>The CD has been erased !</source>
        <translation>The CD has been erased.</translation>
    </message>
    <message>
        <source>No text or image is currently selected.
Please select an image or text first.</source>
        <translation>No text or picture is selected.
Please select a picture or a text first.</translation>
    </message>
    <message>
        <source>The recording has been finished successfully.</source>
        <translation>The CD has been written successfully.</translation>
    </message>
    <message>
        <source>GIF-File could not be converted</source>
        <translation>The GIF file could not be converted.</translation>
    </message>
    <message>
        <source>TIF-File could not be converted.</source>
        <translation>The TIFF file could not be converted.</translation>
    </message>
    <message>
        <source>Please select only one image !</source>
        <translation>Please select only one picture.</translation>
    </message>
    <message>
        <source>An e-mail is currently being send.<byte value="xd"/>
 Please wait until this process has been finished.</source>
        <translation>An e-mail is being sent.
Please wait until it has been sent.</translation>
    </message>
    <message>
        <source>Currently e-mails are downloaded from the server.<byte value="xd"/>
 Please wait until this process has been finished.</source>
        <translation>E-mails are being downloaded from the server.
Please wait until the download has finished.</translation>
    </message>
    <message>
        <source>Downloading is in progress. Do you want to quit ?</source>
        <translation>A download is in progress. Do you want to quit?</translation>
    </message>
    <message>
        <source>Currently an e-mail is sent ! Do you really want to quit ?</source>
        <translation>An e-mail is being sent. Do you really want to quit?</translation>
    </message>
    <message>
        <source>You haven&apos;t configured your internetconnection yet.<byte value="xd"/>
Please click on the menu options and the on account.</source>
        <translation>Your internet connection is not set up yet.
Please open Options and then Account.</translation>
    </message>
    <message>
        <source>An error occurred when sending the e-mail.</source>
        <translation>The e-mail could not be sent.</translation>
    </message>
    <message>
        <source>An error occurred during download operation.</source>
        <translation>The download failed.</translation>
    </message>
    <message>
        <source>This function has not been released yet.</source>
        <translation>This function is not available yet.</translation>
    </message>
    <message>
        <source>You did not enter a recipent.</source>
        <translation>You did not enter a recipient.</translation>
    </message>
    <message>
        <source>You did not enter a subject.</source>
        <translation>You did not enter a subject.</translation>
    </message>
    <message>
        <source>Select the files first, that you want to save.</source>
        <translation>Please select the files you want to save first.</translation>
    </message>
    <message>
        <source>The existing file is writeprotected !<byte value="xd"/>
Please save the attachment to another directory<byte value="xd"/>
or use a different name.</source>
        <translation>The existing file is write-protected.
Please save the attachment to another folder
or under a different name.</translation>
    </message>
    <message>
        <source>This file may contain viruses.<byte value="xd"/>
 Open anyway ?</source>
        <translation>This file may contain viruses.
Open it anyway?</translation>
    </message>
    <message>
        <source>Cannot access file.</source>
        <translation>The file cannot be accessed.</translation>
    </message>
    <message>
        <source>Cannot calculate filesize.</source>
        <translation>The file size cannot be determined.</translation>
    </message>
    <message>
        <source>Error when loading the image.</source>
        <translation>The picture could not be loaded.</translation>
    </message>
    <message>
        <source>Caluclation cannot be done, because temp-path is not available.</source>
        <translation>The calculation cannot be done because the temporary folder is not available.</translation>
    </message>
    <message>
        <source>Error searching internet-connections.</source>
        <translation>Internet connections could not be searched.</translation>
    </message>
    <message>
        <source>Select an address from the list first.</source>
        <translation>Please select an address from the list first.</translation>
    </message>
    <message>
        <source>This address already exists.</source>
        <translation>This address already exists.</translation>
    </message>
    <message>
        <source>You did not enter a name or prename.<byte value="xd"/>
Please enter a name or press &quot;discard changes&quot;.</source>
        <translation>You did not enter a last name or first name.
Please enter a name or click “Discard changes”.</translation>
    </message>
    <message>
        <source>Beim Laden des Videos ist ein Fehler aufgetreten.
Das Video kann nicht angezeigt werden.</source>
        <translation>The video could not be loaded.
It cannot be shown.</translation>
    </message>
    <message>
        <source>Calculation finished.</source>
        <translation>The calculation has finished.</translation>
    </message>
    <message>
        <source>Your printer has still not been calibrated. Do you still want to print ?</source>
        <translation>Your printer has not been calibrated yet. Do you want to print anyway?</translation>
    </message>
    <message>
        <source>Sind Sie sicher, dass Sie alle
Bilder aus der Bestellliste entfernen möchten ?</source>
        <translation>Are you sure you want to remove all
pictures from the order list?</translation>
    </message>
    <message>
        <source>Auf der Speicherkarte ist nicht genügend Platz. Bitte legen Sie eine Speicherkarte mit genügend Platz ein.</source>
        <translation>There is not enough space on the memory card. Please insert a memory card with enough free space.</translation>
    </message>
    <message>
        <source>Fehler beim Schreiben auf die Speicherkarte.</source>
        <translation>The memory card could not be written.</translation>
    </message>
    <message>
        <source>Die Bestellung wurde erfolgreich gespeichert.</source>
        <translation>The order has been saved.</translation>
    </message>
    <message>
        <source>Diese Funktion wird von Ihrem Fotofachhändler nicht unterstützt.</source>
        <translation>Your photo dealer does not support this function.</translation>
    </message>
    <message>
        <source>Ihre Bestellung hat mehr als 2,5 MB Daten. Wir empfehlen die Bestellung lieber auf eine CD zu brennen.

Soll die Bestellung trotzdem per E-Mail erfolgen ?</source>
        <translation>Your order holds more than 2.5 MB of data. We recommend writing it to a CD instead.

Send the order by e-mail anyway?</translation>
    </message>
    <message>
        <source>Sie haben keine Bilder oder Videoclips ausgewählt.
Bitte wählen Sie mindestens ein Bild aus.</source>
        <translation>You have not selected any pictures or video clips.
Please select at least one picture.</translation>
    </message>
    <message>
        <source>Sie haben kein Bild markiert.
Bitte markieren Sie in der linken Liste zuerst ein Bild bevor Sie Bearbeitungsfunktionen anwenden.</source>
        <translation>No picture is selected.
Please select a picture in the list on the left before you use an editing function.</translation>
    </message>
    <message>
        <source>Es gibt keine Änderungen, die rückgängig gemacht werden können.</source>
        <translation>There are no changes to undo.</translation>
    </message>
    <message>
        <source>Sie haben das Bild bisher
nicht verändert.</source>
        <translation>You have not changed
the picture yet.</translation>
    </message>
    <message>
        <source>Sie haben noch keine Bilder markiert. Bitte klicken Sie die Bilder mit der linken Maustaste und gedrückter Strg-Taste an.</source>
        <translation>You have not selected any pictures yet. Please click the pictures with the left mouse button while holding down the Ctrl key.</translation>
    </message>
    <message>
        <source>Es ist ein Problem beim CD-Brennen aufgetreten.
Als nächstes zeigen wir Ihnen Informationen zur Behebung von
CD-Brennproblemen an !</source>
        <translation>Writing the CD failed.
Next we show you how to solve
CD writing problems.</translation>
    </message>
</context>
<context>
    <name>ObjectEdits</name>
    <message>
        <source>The text holds the character &quot;%1&quot;, which a design file cannot store. Please remove it or use another character.</source>
        <translation>The text holds the character “%1”, which a design file cannot store. Please remove it or use another character.</translation>
    </message>
    <message>
        <source>The text is %1 characters long; a design file can store at most %2 characters (line breaks count as two).</source>
        <translation>The text is %1 characters long; a design file can store at most %2 characters (line breaks count as two).</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>Windows Bitmap (*.BMP)</source>
        <translation>Windows bitmap (*.BMP)</translation>
    </message>
    <message>
        <source>JPEG-Datei (*.JPG)</source>
        <translation>JPEG picture (*.JPG)</translation>
    </message>
    <message>
        <source>TIFF-Format (*.TIF)</source>
        <translation>TIFF picture (*.TIF)</translation>
    </message>
    <message>
        <source>Portable Network Graphic (*.PNG)</source>
        <translation>PNG picture (*.PNG)</translation>
    </message>
    <message>
        <source>PCX ZSoft (*.PCX)</source>
        <translation>PCX picture (*.PCX)</translation>
    </message>
    <message>
        <source>IFF Interchange Format (*.IFF)</source>
        <translation>IFF picture (*.IFF)</translation>
    </message>
    <message>
        <source>JPEG2000 (*.J2K)</source>
        <translation>JPEG 2000 picture (*.J2K)</translation>
    </message>
    <message>
        <source>Adobe Photoshop 3.0 (*.PSD)</source>
        <translation>Photoshop picture (*.PSD)</translation>
    </message>
</context>
<context>
    <name>PictureIntake</name>
    <message>
        <source>the picture is empty</source>
        <translation>the picture is empty</translation>
    </message>
    <message>
        <source>the clipboard holds no picture</source>
        <translation>the clipboard holds no picture</translation>
    </message>
    <message>
        <source>the clipboard picture cannot be read</source>
        <translation>the clipboard picture cannot be read</translation>
    </message>
    <message>
        <source>the clipboard picture is too large</source>
        <translation>the clipboard picture is too large</translation>
    </message>
</context>
<context>
    <name>PrintComposer</name>
    <message>
        <source>low</source>
        <translation>low</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>high</source>
        <translation>high</translation>
    </message>
    <message>
        <source>excellent</source>
        <translation>excellent</translation>
    </message>
</context>
<context>
    <name>PromoTexts</name>
    <message>
        <source>What to do:

Choose a category.

Click on the &quot;next&quot; button.

If you doubleclick one of the thumbnails, we switch to the next step automatically.</source>
        <translation>What to do:

Choose a category.

Click “Continue”.

Double-click a category to go on to the next step at once.</translation>
    </message>
    <message>
        <source>What to do:

Choose a template.

Click on the &quot;next&quot; button.

If you doubleclick one of the thumbnails, we switch to the next step automatically.</source>
        <translation>What to do:

Choose a template.

Click “Continue”.

Double-click a template to go on to the next step at once.</translation>
    </message>
    <message>
        <source>What to do:

Add new texts or change the texts of the template.

Doubleclick a text to edit it. Drag it to move it, drag its corners to change its size.</source>
        <translation>What to do:

Add new texts or change the texts of the template.

Double-click a text to edit it. Drag it to move it, drag its corners to change its size.</translation>
    </message>
    <message>
        <source>What to do:

Add your photos to the design.

Click on &quot;load and insert image&quot; and choose a picture. Drag it to move it, drag its corners to change its size.</source>
        <translation>What to do:

Add your photos to the design.

Click “Insert photo” and choose a photo. Drag it to move it, drag its corners to change its size.</translation>
    </message>
    <message>
        <source>What to do:

Save your design to use it again later, save it as a picture or send it by e-mail.

Click on the &quot;next&quot; button to print it.</source>
        <translation>What to do:

Save your design to use it again later, save it as a picture or send it by e-mail.

Click “Continue” to print it.</translation>
    </message>
    <message>
        <source>Before printing the first time, please calibrate your printer. Print Calibration files for vertical and horizontal calibration.

Then choose the printer and click on &quot;start printing&quot;.</source>
        <translation>Before you print for the first time, please calibrate your printer: print the calibration sheets for the vertical and the horizontal calibration.

Then choose the printer and click “Start printing”.</translation>
    </message>
</context>
<context>
    <name>StepTable</name>
    <message>
        <source>choose topic</source>
        <translation>Choose a category</translation>
    </message>
    <message>
        <source>1.Category</source>
        <translation>1. Category</translation>
    </message>
    <message>
        <source>choose subject</source>
        <translation>Choose a template</translation>
    </message>
    <message>
        <source>2.Select Template</source>
        <translation>2. Template</translation>
    </message>
    <message>
        <source>add text</source>
        <translation>Add text</translation>
    </message>
    <message>
        <source>3. Add text</source>
        <translation>3. Text</translation>
    </message>
    <message>
        <source>add images</source>
        <translation>Add photos</translation>
    </message>
    <message>
        <source>4. Add photos</source>
        <translation>4. Photos</translation>
    </message>
    <message>
        <source>save / e-mail</source>
        <translation>Save or send by e-mail</translation>
    </message>
    <message>
        <source>5.Save</source>
        <translation>5. Save</translation>
    </message>
    <message>
        <source>print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>6.Print</source>
        <translation>6. Print</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Print wizzard</source>
        <translation>Print wizard</translation>
    </message>
</context>
<context>
    <name>Throbber</name>
    <message>
        <source>Ladeanzeige</source>
        <translation>Loading indicator</translation>
    </message>
</context>
<context>
    <name>dialogparts</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>notices</name>
    <message>
        <source>There is nothing in the clipboard.</source>
        <translation>There is nothing in the clipboard.</translation>
    </message>
    <message>
        <source>No text or image is currently selected.
Please select an image or text first.</source>
        <translation>No text or picture is selected.
Please select a picture or a text first.</translation>
    </message>
</context>
<context>
    <name>qvhues::HueWheel</name>
    <message>
        <source>Hue, saturation and brightness</source>
        <translation>Hue, saturation and brightness</translation>
    </message>
    <message>
        <source>Left and right turn the hue, up and down change the saturation, Page Up and Page Down the brightness</source>
        <translation>Left and right turn the hue, up and down change the saturation, Page Up and Page Down the brightness</translation>
    </message>
</context>
<context>
    <name>qvhues::RgbCube</name>
    <message>
        <source>RGB cube</source>
        <translation>RGB cube</translation>
    </message>
    <message>
        <source>R, G and B choose the component; the arrow keys raise or lower it</source>
        <translation>R, G and B choose the component; the arrow keys raise or lower it</translation>
    </message>
</context>
<context>
    <name>qvpress</name>
    <message>
        <source>The printer is calibrated with
Value1=%.1f and Value2=%.1f</source>
        <translation>The printer is calibrated with
value 1 = %.1f and value 2 = %.1f</translation>
    </message>
    <message>
        <source>The printer has not been calibrated yet.</source>
        <translation>The printer has not been calibrated yet.</translation>
    </message>
    <message>
        <source>Calibration sheet A4<byte value="xd"/>
Portrait</source>
        <translation>Calibration sheet A4
portrait</translation>
    </message>
    <message>
        <source>Value 2 (vertical)</source>
        <translation>Value 2 (vertical)</translation>
    </message>
    <message>
        <source>Value 1 (horizontal)</source>
        <translation>Value 1 (horizontal)</translation>
    </message>
    <message>
        <source>Please follow the subsequent steps to optimize<byte value="xd"/>
printing positions with lumetrion.<byte value="xd"/>
<byte value="xd"/>
Step 1. Look at the sheet in portrait orienation,<byte value="xd"/>
then fold it in the center from bottom to top.</source>
        <translation>Please follow these steps to optimise
the printing positions of lumetrion.

Step 1: Hold the sheet in portrait orientation,
then fold it in the middle from bottom to top.</translation>
    </message>
    <message>
        <source>Step 2: Determine the position of the kink on the vertical scale.</source>
        <translation>Step 2: Read the position of the fold on the vertical scale.</translation>
    </message>
    <message>
        <source>Step 3: Enter the value into the input control 2 (on the right)<byte value="xd"/>
of the calibration dialog.</source>
        <translation>Step 3: Enter the value into field 2 (on the right)
of the calibration dialog.</translation>
    </message>
    <message>
        <source>Step 4: Look at the sheet in landscape orientation<byte value="xd"/>
and fold it in the center from left to right.</source>
        <translation>Step 4: Hold the sheet in landscape orientation
and fold it in the middle from left to right.</translation>
    </message>
    <message>
        <source>Step 5: Determine the position of the kink on the horizontal scale.</source>
        <translation>Step 5: Read the position of the fold on the horizontal scale.</translation>
    </message>
    <message>
        <source>Step 6: Enter the value into the input control 1<byte value="xd"/>
(on the left) in the calibration dialog.</source>
        <translation>Step 6: Enter the value into field 1
(on the left) of the calibration dialog.</translation>
    </message>
    <message>
        <source>Calibration sheet A4<byte value="xd"/>
Landscape</source>
        <translation>Calibration sheet A4
landscape</translation>
    </message>
    <message>
        <source>Please follow the subsequent steps to optimize<byte value="xd"/>
printing positions with lumetrion.<byte value="xd"/>
<byte value="xd"/>
Step 1. Look at the sheet in landscape orienation,<byte value="xd"/>
then fold it in the center from bottom to top.</source>
        <translation>Please follow these steps to optimise
the printing positions of lumetrion.

Step 1: Hold the sheet in landscape orientation,
then fold it in the middle from bottom to top.</translation>
    </message>
    <message>
        <source>Step 3: Enter the value into the input control 1 (on the left) of the calibration dialog.</source>
        <translation>Step 3: Enter the value into field 1 (on the left) of the calibration dialog.</translation>
    </message>
    <message>
        <source>Step 4: Look at the sheet in landscape orientation<byte value="xd"/>
and fold in in the center from 
bottom to top.</source>
        <translation>Step 4: Hold the sheet in landscape orientation
and fold it in the middle from bottom to top.</translation>
    </message>
    <message>
        <source>Step 6: Enter the value into the inputcontrol 2<byte value="xd"/>
(on the right) in the calibration dialog.</source>
        <translation>Step 6: Enter the value into field 2
(on the right) of the calibration dialog.</translation>
    </message>
    <message>
        <source>Do you want to reset the calibration ?</source>
        <translation>Do you want to reset the calibration?</translation>
    </message>
</context>
<context>
    <name>qvpromobar::PromoBarWidget</name>
    <message>
        <source>The sponsor&apos;s video cannot be played here.</source>
        <translation>The sponsor&apos;s video cannot be played here.</translation>
    </message>
    <message>
        <source>Ideen für Karten &amp; Etiketten</source>
        <translation>Ideas for cards &amp; labels</translation>
    </message>
    <message>
        <source>Vesko&apos;s Lumetrion Sponsoren Video</source>
        <translation>vesko&apos;s lumetrion sponsor video</translation>
    </message>
</context>
<context>
    <name>qvpromoimages</name>
    <message>
        <source>The picture container is too short (%1 bytes) to hold its directory.</source>
        <translation>The picture container is too short (%1 bytes) to hold its directory.</translation>
    </message>
    <message>
        <source>The picture container cannot be read.</source>
        <translation>The picture container cannot be read.</translation>
    </message>
    <message>
        <source>The picture container names %1 pictures; it can hold at most 100.</source>
        <translation>The picture container names %1 pictures; it can hold at most 100.</translation>
    </message>
    <message>
        <source>Picture %1 of the container lies outside the file.</source>
        <translation>Picture %1 of the container lies outside the file.</translation>
    </message>
    <message>
        <source>The picture container ends early.</source>
        <translation>The picture container ends early.</translation>
    </message>
    <message>
        <source>Picture %1 of the container is damaged (its length does not match the directory).</source>
        <translation>Picture %1 of the container is damaged (its length does not match the directory).</translation>
    </message>
</context>
<context>
    <name>qvpromoimages::PromoContainer</name>
    <message>
        <source>The picture container holds no pictures.</source>
        <translation>The picture container holds no pictures.</translation>
    </message>
    <message>
        <source>Picture %1 of the container cannot be decoded.</source>
        <translation>Picture %1 of the container cannot be decoded.</translation>
    </message>
    <message>
        <source>The picture container &quot;%1&quot; cannot be opened: %2</source>
        <translation>The picture container &quot;%1&quot; cannot be opened: %2</translation>
    </message>
    <message>
        <source>A picture container holds at most 100 pictures.</source>
        <translation>A picture container holds at most 100 pictures.</translation>
    </message>
    <message>
        <source>The picture container &quot;%1&quot; cannot be written: %2</source>
        <translation>The picture container &quot;%1&quot; cannot be written: %2</translation>
    </message>
</context>
<context>
    <name>qvvideoplayer::PlayerWindow</name>
    <message>
        <source>Das Video kann nicht abgespielt werden: %1</source>
        <translation>The video cannot be played: %1</translation>
    </message>
</context>
</TS>
