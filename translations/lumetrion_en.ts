<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AddressList</name>
    <message>
        <source>cannot open the address list &apos;%1&apos;: %2</source>
        <translation>cannot open the address list &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>the address list &apos;%1&apos; is larger than %2 MiB</source>
        <translation>the address list &apos;%1&apos; is larger than %2 MiB</translation>
    </message>
    <message>
        <source>the address list &apos;%1&apos; has no field names</source>
        <translation>the address list &apos;%1&apos; has no field names</translation>
    </message>
    <message>
        <source>line %1: a quote is not closed; the record is skipped</source>
        <translation>line %1: a quote is not closed; the record is skipped</translation>
    </message>
    <message>
        <source>line %1: %2 of %3 fields; the record is skipped</source>
        <translation>line %1: %2 of %3 fields; the record is skipped</translation>
    </message>
    <message>
        <source>address labels need a template made for a label sheet</source>
        <translation>address labels need a template made for a label sheet</translation>
    </message>
    <message>
        <source>the address list has no record</source>
        <translation>the address list has no record</translation>
    </message>
    <message>
        <source>the print job failed</source>
        <translation>the print job failed</translation>
    </message>
    <message>
        <source>line %1: a card is not ended; it is skipped</source>
        <translation>line %1: a card is not ended; it is skipped</translation>
    </message>
</context>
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
    <name>AtomicFile</name>
    <message>
        <source>the file could not be written completely</source>
        <translation>the file could not be written completely</translation>
    </message>
    <message>
        <source>the file can only be opened once, for writing</source>
        <translation>the file can only be opened once, for writing</translation>
    </message>
    <message>
        <source>the file is not open for writing</source>
        <translation>the file is not open for writing</translation>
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
    <name>CAddressLabels</name>
    <message>
        <source>print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Choose an address list</source>
        <translation>Choose an address list</translation>
    </message>
    <message>
        <source>Address lists (*.csv *.txt *.tsv *.vcf *.vcard);;All files (*)</source>
        <translation>Address lists (*.csv *.txt *.tsv *.vcf *.vcard);;All files (*)</translation>
    </message>
    <message>
        <source>The address list holds no address.</source>
        <translation>The address list holds no address.</translation>
    </message>
    <message>
        <source>Address labels need a template made for a label sheet. Choose &quot;no list&quot; to print the page as it is.</source>
        <translation>Address labels need a template made for a label sheet. Choose &quot;no list&quot; to print the page as it is.</translation>
    </message>
</context>
<context>
    <name>CAddressListDialog</name>
    <message>
        <source>Address list</source>
        <translation>Address list</translation>
    </message>
    <message>
        <source>vCard, %1</source>
        <translation>vCard, %1</translation>
    </message>
    <message>
        <source>%1, fields separated by &quot;%2&quot;</source>
        <translation>%1, fields separated by &quot;%2&quot;</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tab</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;%2 addresses (%3)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;%2 addresses (%3)</translation>
    </message>
    <message>
        <source>Left out:
</source>
        <translation>Left out:
</translation>
    </message>
    <message>
        <source>
… and %1 more</source>
        <translation>
… and %1 more</translation>
    </message>
    <message>
        <source>First addresses of the list</source>
        <translation>First addresses of the list</translation>
    </message>
    <message>
        <source>Use list</source>
        <translation>Use list</translation>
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
    <message>
        <source>Mo  Di</source>
        <translation>Mo  Tu</translation>
    </message>
    <message>
        <source>Montag</source>
        <translation>Monday</translation>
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
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Greyscale</source>
        <translation>Greyscale</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negative</translation>
    </message>
    <message>
        <source>Emboss</source>
        <translation>Emboss</translation>
    </message>
    <message>
        <source>Oil painting</source>
        <translation>Oil painting</translation>
    </message>
    <message>
        <source>Mosaic</source>
        <translation>Mosaic</translation>
    </message>
    <message>
        <source>Posterize</source>
        <translation>Posterize</translation>
    </message>
    <message>
        <source>Solarize</source>
        <translation>Solarize</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>Soften</source>
        <translation>Soften</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>Motion blur</source>
        <translation>Motion blur</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Colourise</source>
        <translation>Colourise</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Noise</translation>
    </message>
    <message>
        <source>Pencil sketch</source>
        <translation>Pencil sketch</translation>
    </message>
    <message>
        <source>Charcoal</source>
        <translation>Charcoal</translation>
    </message>
    <message>
        <source>Watercolour</source>
        <translation>Watercolour</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Pixelate</translation>
    </message>
    <message>
        <source>Edge detect</source>
        <translation>Edge detection</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Ripple</translation>
    </message>
    <message>
        <source>Swirl</source>
        <translation>Swirl</translation>
    </message>
    <message>
        <source>Fish eye</source>
        <translation>Fish eye</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cylinder</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>Old photo</source>
        <translation>Old photo</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Vignette</translation>
    </message>
    <message>
        <source>Rectangle 1:1</source>
        <translation>Rectangle 1:1</translation>
    </message>
    <message>
        <source>Rectangle 4:3</source>
        <translation>Rectangle 4:3</translation>
    </message>
    <message>
        <source>Rectangle 3:4</source>
        <translation>Rectangle 3:4</translation>
    </message>
    <message>
        <source>Rectangle 3:2</source>
        <translation>Rectangle 3:2</translation>
    </message>
    <message>
        <source>Rectangle 2:3</source>
        <translation>Rectangle 2:3</translation>
    </message>
    <message>
        <source>Rectangle 16:9</source>
        <translation>Rectangle 16:9</translation>
    </message>
    <message>
        <source>Rectangle 9:16</source>
        <translation>Rectangle 9:16</translation>
    </message>
    <message>
        <source>Rectangle, free</source>
        <translation>Rectangle, free</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Ellipse 4:3</source>
        <translation>Ellipse 4:3</translation>
    </message>
    <message>
        <source>Ellipse 3:4</source>
        <translation>Ellipse 3:4</translation>
    </message>
    <message>
        <source>Ellipse 3:2</source>
        <translation>Ellipse 3:2</translation>
    </message>
    <message>
        <source>Ellipse 2:3</source>
        <translation>Ellipse 2:3</translation>
    </message>
    <message>
        <source>Ellipse, free</source>
        <translation>Ellipse, free</translation>
    </message>
    <message>
        <source>Rounded rectangle 1:1</source>
        <translation>Rounded rectangle 1:1</translation>
    </message>
    <message>
        <source>Rounded rectangle 4:3</source>
        <translation>Rounded rectangle 4:3</translation>
    </message>
    <message>
        <source>Rounded rectangle 3:4</source>
        <translation>Rounded rectangle 3:4</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Heart</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Star</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Diamond</translation>
    </message>
    <message>
        <source>Passport photo 35 × 45 mm</source>
        <translation>Passport photo 35 × 45 mm</translation>
    </message>
    <message>
        <source>Photo 10 × 15 cm</source>
        <translation>Photo 10 × 15 cm</translation>
    </message>
    <message>
        <source>top left</source>
        <translation>Top left</translation>
    </message>
    <message>
        <source>top centre</source>
        <translation>Top centre</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>Top right</translation>
    </message>
    <message>
        <source>middle left</source>
        <translation>Middle left</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>middle right</source>
        <translation>Middle right</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>Bottom left</translation>
    </message>
    <message>
        <source>bottom centre</source>
        <translation>Bottom centre</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>Bottom right</translation>
    </message>
    <message>
        <source>free</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>no frame</source>
        <translation>No frame</translation>
    </message>
    <message>
        <source>thin line</source>
        <translation>Thin line</translation>
    </message>
    <message>
        <source>double line</source>
        <translation>Double line</translation>
    </message>
    <message>
        <source>shadow</source>
        <translation>Shadow</translation>
    </message>
    <message>
        <source>rounded</source>
        <translation>Rounded</translation>
    </message>
    <message>
        <source>instant photo</source>
        <translation>Instant photo</translation>
    </message>
    <message>
        <source>passe-partout</source>
        <translation>Passe-partout</translation>
    </message>
    <message>
        <source>torn edge</source>
        <translation>Torn edge</translation>
    </message>
    <message>
        <source>one picture</source>
        <translation>One photo</translation>
    </message>
    <message>
        <source>two pictures</source>
        <translation>Two photos</translation>
    </message>
    <message>
        <source>four pictures</source>
        <translation>Four photos</translation>
    </message>
    <message>
        <source>six pictures</source>
        <translation>Six photos</translation>
    </message>
    <message>
        <source>nine pictures</source>
        <translation>Nine photos</translation>
    </message>
    <message>
        <source>big nose</source>
        <translation>Big nose</translation>
    </message>
    <message>
        <source>alien eyes</source>
        <translation>Alien eyes</translation>
    </message>
    <message>
        <source>egg head</source>
        <translation>Egg head</translation>
    </message>
    <message>
        <source>wobble</source>
        <translation>Wobble</translation>
    </message>
    <message>
        <source>tunnel</source>
        <translation>tunnel</translation>
    </message>
    <message>
        <source>mirror left</source>
        <translation>Mirror left</translation>
    </message>
    <message>
        <source>mirror right</source>
        <translation>Mirror right</translation>
    </message>
    <message>
        <source>twirl</source>
        <translation>Twirl</translation>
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
    <message>
        <source>file info</source>
        <translation>File info</translation>
    </message>
    <message>
        <source>load from album</source>
        <translation>Load from album</translation>
    </message>
    <message>
        <source>browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>save options</source>
        <translation>Save options</translation>
    </message>
    <message>
        <source>slideshow</source>
        <translation>Slideshow</translation>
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
    <message>
        <source>filesize:</source>
        <translation>File size:</translation>
    </message>
    <message>
        <source>mem-size:</source>
        <translation>Memory size:</translation>
    </message>
    <message>
        <source>X-resolution:</source>
        <translation>X resolution:</translation>
    </message>
    <message>
        <source>Y-resolution:</source>
        <translation>Y resolution:</translation>
    </message>
    <message>
        <source>width [mm]:</source>
        <translation>Width [mm]:</translation>
    </message>
    <message>
        <source>height [mm]:</source>
        <translation>Height [mm]:</translation>
    </message>
    <message>
        <source>imageformat</source>
        <translation>Picture format:</translation>
    </message>
    <message>
        <source>compression:</source>
        <translation>Compression:</translation>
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
    <name>CPageEditing</name>
    <message>
        <source>no address list chosen</source>
        <translation>No address list chosen</translation>
    </message>
    <message>
        <source>choose address list...</source>
        <translation>Choose address list…</translation>
    </message>
    <message>
        <source>

Keys:
Tab, Shift+Tab: the next or previous control; on the page, the next or previous object
Arrow keys: move the selected object by 1 mm
Enter: its properties
Delete: delete it
Escape: select nothing
Alt+click: the object below
Ctrl+Z, Ctrl+Y: undo, redo
Ctrl+plus, Ctrl+minus, Ctrl+0: zoom
Ctrl+S: save the design
Ctrl+P: print
Alt+Left, Alt+Right: back, continue</source>
        <translation>

Keys:
Tab, Shift+Tab: the next or previous control; on the page, the next or previous object
Arrow keys: move the selected object by 1 mm
Enter: its properties
Delete: delete it
Escape: select nothing
Alt+click: the object below
Ctrl+Z, Ctrl+Y: undo, redo
Ctrl+Plus, Ctrl+Minus, Ctrl+0: zoom
Ctrl+S: save the design
Ctrl+P: print
Alt+Left, Alt+Right: back, continue</translation>
    </message>
    <message>
        <source>lumetrion help</source>
        <translation>lumetrion help</translation>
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
    <message>
        <source>Save as PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF file (*.pdf)</translation>
    </message>
    <message>
        <source>The design could not be saved as
%1

%2</source>
        <translation>The design could not be saved as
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
    <message>
        <source>Startpos.</source>
        <translation>Start at</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>the address list decides how many labels print: one per address from the start position on</source>
        <translation>The address list decides how many labels print: one per address from the start position on</translation>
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
    <message>
        <source>Search products</source>
        <translation>Search products</translation>
    </message>
    <message>
        <source>Search: 3474, Zweckform, 70 x 37, Adresse</source>
        <translation>Search: 3474, Zweckform, 70 x 37, address</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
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
    <message>
        <source>insert field</source>
        <translation>Insert field</translation>
    </message>
    <message>
        <source>put a field of the address list at the cursor: each label shows its address there</source>
        <translation>Insert a field of the address list at the cursor: each label shows its own address there</translation>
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
        <translation>Font
colour</translation>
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
    <message>
        <source>insert
field</source>
        <translation>Insert
field</translation>
    </message>
    <message>
        <source>insert a field of the address list («Name»): each address label shows its own address there</source>
        <translation>Insert a field of the address list («Name»): each address label shows its own address there</translation>
    </message>
    <message>
        <source>address
list</source>
        <translation>Address
list</translation>
    </message>
    <message>
        <source>print address labels: one address of a list (CSV or vCard) per label</source>
        <translation>Print address labels: one address of a list (CSV or vCard) per label</translation>
    </message>
    <message>
        <source>previous
address</source>
        <translation>Previous
address</translation>
    </message>
    <message>
        <source>show the previous address of the list</source>
        <translation>Show the previous address of the list</translation>
    </message>
    <message>
        <source>next
address</source>
        <translation>Next
address</translation>
    </message>
    <message>
        <source>show the next address of the list</source>
        <translation>Show the next address of the list</translation>
    </message>
    <message>
        <source>no
list</source>
        <translation>No
list</translation>
    </message>
    <message>
        <source>print without the address list</source>
        <translation>Print without the address list</translation>
    </message>
    <message>
        <source>zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>what to do in this step</source>
        <translation>What to do in this step</translation>
    </message>
    <message>
        <source>No printer can be reached: click here to save your layout as a PDF file.</source>
        <translation>No printer can be reached: click here to save your design as a PDF file.</translation>
    </message>
    <message>
        <source>No printer can be reached: there is no printer to adjust.</source>
        <translation>No printer can be reached: there is no printer to adjust.</translation>
    </message>
    <message>
        <source>No printer can be reached: there is no printer to calibrate.</source>
        <translation>No printer can be reached: there is no printer to calibrate.</translation>
    </message>
    <message>
        <source>save as
PDF</source>
        <translation>Save as
PDF</translation>
    </message>
    <message>
        <source>save your design as a PDF file (text stays text)</source>
        <translation>Save your design as a PDF file (text stays text)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>choose the language of the programs (from the next start)</source>
        <translation>Choose the language of the programs (from the next start)</translation>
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
    <name>CsvConvertDialog</name>
    <message>
        <source>Create LQD from CSV</source>
        <translation>Create templates from CSV</translation>
    </message>
    <message>
        <source>Convert printlayouts from CSV-File to LQD-File!</source>
        <translation>Convert label templates from a CSV file into LQD files.</translation>
    </message>
    <message>
        <source>Filename and path of the CSV-File.</source>
        <translation>Name and path of the CSV file.</translation>
    </message>
    <message>
        <source>Pathname to create the CSV-File.</source>
        <translation>Folder to create the LQD files in.</translation>
    </message>
    <message>
        <source>Start conversion</source>
        <translation>Start conversion</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
    <name>EffectDialog</name>
    <message>
        <source>Helligkeitswert (-100 bis 100)</source>
        <translation>Brightness (-100 to 100)</translation>
    </message>
    <message>
        <source>Randfaktor (10 bis 98)</source>
        <translation>Edge factor (10 to 98)</translation>
    </message>
    <message>
        <source>Geschwindigkeit (0-100)</source>
        <translation>Speed (0-100)</translation>
    </message>
    <message>
        <source>Winkel (0°-180°)</source>
        <translation>Angle (0°-180°)</translation>
    </message>
    <message>
        <source>Hellligkeitsdevignettierung</source>
        <translation>Brightness devignetting</translation>
    </message>
    <message>
        <source>Bewegungsunschärfe</source>
        <translation>Motion blur</translation>
    </message>
    <message>
        <source>Vorschau der Änderungen</source>
        <translation>Preview of the changes</translation>
    </message>
    <message>
        <source>Originalbild</source>
        <translation>Original photo</translation>
    </message>
    <message>
        <source>&amp;Vorschau</source>
        <translation>&amp;Preview</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <source>Ü&amp;bernehmen</source>
        <translation>&amp;Apply</translation>
    </message>
    <message>
        <source>&amp;Abbruch</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Die Vorschau ist nicht möglich: die Effektkomponente fehlt oder hat den Effekt abgelehnt.</source>
        <translation>No preview possible: the effect component is missing or refused the effect.</translation>
    </message>
</context>
<context>
    <name>EnlistDialog</name>
    <message>
        <source>*** Registrieren von Komponenten ***</source>
        <translation>*** Registering components ***</translation>
    </message>
    <message>
        <source>*** Entfernen/Unregistrieren von Komponenten ***</source>
        <translation>*** Removing the registration of components ***</translation>
    </message>
</context>
<context>
    <name>EnlistRunner</name>
    <message>
        <source>
Error:LoadLibrary</source>
        <translation>
Error: the library cannot be loaded</translation>
    </message>
    <message>
        <source>Error: GetProcAdress</source>
        <translation>Error: the library has no registration entry point</translation>
    </message>
    <message>
        <source>Fehler DllRegisterServer</source>
        <translation>Registering failed (DllRegisterServer)</translation>
    </message>
    <message>
        <source>Fehler DllUnregisterServer</source>
        <translation>Removing the registration failed (DllUnregisterServer)</translation>
    </message>
    <message>
        <source>Error: FreeLibrary</source>
        <translation>Error: the library cannot be unloaded</translation>
    </message>
</context>
<context>
    <name>ExpandBMP</name>
    <message>
        <source>the picture is empty</source>
        <translation>the picture is empty</translation>
    </message>
    <message>
        <source>a picture of %1 x %2 pixels is outside the limits</source>
        <translation>a picture of %1 × %2 pixels is too large</translation>
    </message>
    <message>
        <source>the stretched picture could not be made</source>
        <translation>the stretched picture could not be created</translation>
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
    <name>FileDialogs</name>
    <message>
        <source>Slideshows (*.qvs)</source>
        <translation>Slideshows (*.qvs)</translation>
    </message>
    <message>
        <source>Open picture or video</source>
        <translation>Open photo or video</translation>
    </message>
    <message>
        <source>Pictures and videos (*.jpg *.jpeg *.png *.bmp *.gif *.tif *.tiff *.mpg *.mpeg *.avi *.mp4)</source>
        <translation>Photos and videos (*.jpg *.jpeg *.png *.bmp *.gif *.tif *.tiff *.mpg *.mpeg *.avi *.mp4)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Open slideshow</source>
        <translation>Open slideshow</translation>
    </message>
    <message>
        <source>Save slideshow</source>
        <translation>Save slideshow</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Choose folder</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Save as</translation>
    </message>
</context>
<context>
    <name>FillPainter</name>
    <message>
        <source>the picture is empty</source>
        <translation>the picture is empty</translation>
    </message>
    <message>
        <source>the pattern is empty</source>
        <translation>the pattern is empty</translation>
    </message>
    <message>
        <source>the fill picture has another size</source>
        <translation>the fill picture has a different size</translation>
    </message>
    <message>
        <source>%1 is not a gradient fill type</source>
        <translation>%1 is not a gradient fill type</translation>
    </message>
</context>
<context>
    <name>ImageFile</name>
    <message>
        <source>%1 bits per pixel is not a picture depth</source>
        <translation>%1 bits per pixel is not a picture depth</translation>
    </message>
    <message>
        <source>a picture of %1 x %2 pixels is outside the limits</source>
        <translation>a picture of %1 x %2 pixels is outside the limits</translation>
    </message>
    <message>
        <source>no memory for a picture of %1 x %2 pixels</source>
        <translation>no memory for a picture of %1 x %2 pixels</translation>
    </message>
    <message>
        <source>the picture is empty</source>
        <translation>the picture is empty</translation>
    </message>
    <message>
        <source>no memory to resize the picture</source>
        <translation>no memory to resize the picture</translation>
    </message>
    <message>
        <source>the turned picture would be too large</source>
        <translation>the turned picture would be too large</translation>
    </message>
    <message>
        <source>no memory to turn the picture</source>
        <translation>no memory to turn the picture</translation>
    </message>
    <message>
        <source>no memory</source>
        <translation>no memory</translation>
    </message>
    <message>
        <source>a palette of %1 colours does not fit %2 bits</source>
        <translation>a palette of %1 colours does not fit %2 bits</translation>
    </message>
    <message>
        <source>no bitmap block</source>
        <translation>no bitmap block</translation>
    </message>
    <message>
        <source>the bitmap block cannot be locked</source>
        <translation>the bitmap block cannot be locked</translation>
    </message>
    <message>
        <source>the bitmap block is too short for its header</source>
        <translation>the bitmap block is too short for its header</translation>
    </message>
    <message>
        <source>the bitmap header size is invalid</source>
        <translation>the bitmap header size is invalid</translation>
    </message>
    <message>
        <source>the bitmap has %1 planes</source>
        <translation>the bitmap has %1 planes</translation>
    </message>
    <message>
        <source>the bitmap height is invalid</source>
        <translation>the bitmap height is invalid</translation>
    </message>
    <message>
        <source>the bitmap has no pixels</source>
        <translation>the bitmap has no pixels</translation>
    </message>
    <message>
        <source>%1 bits per pixel is not supported</source>
        <translation>%1 bits per pixel is not supported</translation>
    </message>
    <message>
        <source>compressed bitmaps (type %1) are not supported here</source>
        <translation>compressed bitmaps (type %1) are not supported here</translation>
    </message>
    <message>
        <source>the bitmap block ends in its colour masks</source>
        <translation>the bitmap block ends in its colour masks</translation>
    </message>
    <message>
        <source>the bitmap&apos;s colour count is invalid</source>
        <translation>the bitmap&apos;s colour count is invalid</translation>
    </message>
    <message>
        <source>the bitmap block ends in its colour table</source>
        <translation>the bitmap block ends in its colour table</translation>
    </message>
    <message>
        <source>the bitmap block ends in its pixels</source>
        <translation>the bitmap block ends in its pixels</translation>
    </message>
    <message>
        <source>no memory for the picture</source>
        <translation>no memory for the picture</translation>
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
    <message>
        <source>no clipboard without an application</source>
        <translation>no clipboard without an application</translation>
    </message>
    <message>
        <source>the picture cannot be read: %1</source>
        <translation>the picture cannot be read: %1</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>the picture is too large</translation>
    </message>
    <message>
        <source>the file %1 cannot be opened: %2</source>
        <translation>the file %1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>the file %1 is too large</source>
        <translation>the file %1 is too large</translation>
    </message>
    <message>
        <source>the file %1 is empty</source>
        <translation>the file %1 is empty</translation>
    </message>
    <message>
        <source>there is no picture data</source>
        <translation>there is no picture data</translation>
    </message>
    <message>
        <source>the file is not a picture of a known type</source>
        <translation>the file is not a picture of a known type</translation>
    </message>
    <message>
        <source>the picture data ends early</source>
        <translation>the picture data ends early</translation>
    </message>
    <message>
        <source>no reader for format %1</source>
        <translation>no reader for format %1</translation>
    </message>
    <message>
        <source>the file %1 cannot be written: %2</source>
        <translation>the file %1 cannot be written: %2</translation>
    </message>
    <message>
        <source>pictures cannot be saved in format %1</source>
        <translation>pictures cannot be saved in format %1</translation>
    </message>
    <message>
        <source>PNG: %1</source>
        <translation>PNG: %1</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>the picture could not be encoded</translation>
    </message>
    <message>
        <source>no picture at offset %1 (length %2)</source>
        <translation>no picture at offset %1 (length %2)</translation>
    </message>
    <message>
        <source>the picture at offset %1 runs past the end of the file</source>
        <translation>the picture at offset %1 runs past the end of the file</translation>
    </message>
    <message>
        <source>cannot seek to offset %1</source>
        <translation>cannot seek to offset %1</translation>
    </message>
    <message>
        <source>the picture at offset %1 is cut short</source>
        <translation>the picture at offset %1 is cut short</translation>
    </message>
    <message>
        <source>the picture cannot be written: %1</source>
        <translation>the picture cannot be written: %1</translation>
    </message>
    <message>
        <source>ZSoft PCX-Format</source>
        <translation>ZSoft PCX format</translation>
    </message>
    <message>
        <source>TIFF - Tagged Image File Format;RGB-Farben</source>
        <translation>TIFF - Tagged Image File Format; RGB colours</translation>
    </message>
    <message>
        <source>Windows Bitmap BMP</source>
        <translation>Windows bitmap BMP</translation>
    </message>
    <message>
        <source>JPEG - File Interchange Format</source>
        <translation>JPEG - File Interchange Format</translation>
    </message>
    <message>
        <source>TIFF - Tagged Image File Format</source>
        <translation>TIFF - Tagged Image File Format</translation>
    </message>
    <message>
        <source>OS/2 Bitmap Version 1.x</source>
        <translation>OS/2 bitmap version 1.x</translation>
    </message>
    <message>
        <source>Windows Metafile</source>
        <translation>Windows metafile</translation>
    </message>
    <message>
        <source>TIFF - Tagged Image File Format; RGB-Farben</source>
        <translation>TIFF - Tagged Image File Format; RGB colours</translation>
    </message>
    <message>
        <source>JPEG - FileInterchange Format</source>
        <translation>JPEG - File Interchange Format</translation>
    </message>
    <message>
        <source>Kodak Photo-CD</source>
        <translation>Kodak Photo CD</translation>
    </message>
    <message>
        <source>Windows AVI (video) File</source>
        <translation>Windows AVI video file</translation>
    </message>
    <message>
        <source>OS/2 Bitmap Version 2.x</source>
        <translation>OS/2 bitmap version 2.x</translation>
    </message>
    <message>
        <source>Portable Network Graphics</source>
        <translation>Portable Network Graphics</translation>
    </message>
    <message>
        <source>TIFF - Tagged Image File Format; CMYK-Farben</source>
        <translation>TIFF - Tagged Image File Format; CMYK colours</translation>
    </message>
    <message>
        <source>Windows Icon File</source>
        <translation>Windows icon file</translation>
    </message>
    <message>
        <source>Windows Cursor File</source>
        <translation>Windows cursor file</translation>
    </message>
    <message>
        <source>TIFF - Tagged Image File Format; YCbCr-Farben</source>
        <translation>TIFF - Tagged Image File Format; YCbCr colours</translation>
    </message>
    <message>
        <source>EXIF JPEG</source>
        <translation>EXIF JPEG</translation>
    </message>
    <message>
        <source>XPicmap File</source>
        <translation>X pixmap file</translation>
    </message>
    <message>
        <source>IFF Interchange File</source>
        <translation>IFF Interchange File</translation>
    </message>
    <message>
        <source>JBIG - Format</source>
        <translation>JBIG format</translation>
    </message>
    <message>
        <source>Windows Enhanced Metafile</source>
        <translation>Windows Enhanced Metafile</translation>
    </message>
    <message>
        <source>Windows Animated Cursor</source>
        <translation>Windows animated cursor</translation>
    </message>
    <message>
        <source>Internes Imageformat</source>
        <translation>Internal picture format</translation>
    </message>
    <message>
        <source>LZW Komprimierung</source>
        <translation>LZW compression</translation>
    </message>
    <message>
        <source>YUV 4:1:1</source>
        <translation>YUV 4:1:1</translation>
    </message>
    <message>
        <source>YUV 4:2:2</source>
        <translation>YUV 4:2:2</translation>
    </message>
    <message>
        <source>RLE-Komprimierung</source>
        <translation>RLE compression</translation>
    </message>
    <message>
        <source>LZW Komrimierung</source>
        <translation>LZW compression</translation>
    </message>
    <message>
        <source>Keine Komprimierung</source>
        <translation>No compression</translation>
    </message>
</context>
<context>
    <name>InfoPaneDialog</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Informationsseite</source>
        <translation>Information page</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Next-&gt;</source>
        <translation>Next -&gt;</translation>
    </message>
    <message>
        <source>&lt;- Back</source>
        <translation>&lt;- Back</translation>
    </message>
</context>
<context>
    <name>LabelProduct</name>
    <message>
        <source>Zeile %1</source>
        <translation>Line %1</translation>
    </message>
    <message>
        <source>%1: nur %2 von %3 Feldern, die Zeile wird übersprungen.</source>
        <translation>%1: only %2 of %3 fields; the line is skipped.</translation>
    </message>
    <message>
        <source>%1, Feld %2: &quot;%3&quot; enthält Zeichen ohne Windows-1252-Form, die Zeile wird übersprungen.</source>
        <translation>%1, field %2: &quot;%3&quot; contains characters that Windows-1252 cannot represent; the line is skipped.</translation>
    </message>
    <message>
        <source>%1: Der Produktcode &quot;%2&quot; benennt keine Datei im Zielordner (&quot;/&quot;, &quot;\&quot; und &quot;..&quot; sind nicht erlaubt), die Zeile wird übersprungen.</source>
        <translation>%1: the product code &quot;%2&quot; does not name a file in the target folder (&quot;/&quot;, &quot;\&quot; and &quot;..&quot; are not allowed); the line is skipped.</translation>
    </message>
    <message>
        <source>%1, Feld %2: Der Text ist länger als %3 Zeichen, die Zeile wird übersprungen.</source>
        <translation>%1, field %2: the text is longer than %3 characters; the line is skipped.</translation>
    </message>
    <message>
        <source>%1, Feld %2: &quot;%3&quot; ist keine Länge zwischen -%4 und %4 mm, die Zeile wird übersprungen.</source>
        <translation>%1, field %2: &quot;%3&quot; is not a length between -%4 and %4 mm; the line is skipped.</translation>
    </message>
    <message>
        <source>%1, Feld %2: %3 Etiketten liegen nicht zwischen 0 und %4, die Zeile wird übersprungen.</source>
        <translation>%1, field %2: the number of labels, %3, is not between 0 and %4; the line is skipped.</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Language of the programs:</source>
        <translation>Language of the programs:</translation>
    </message>
    <message>
        <source>&amp;System language</source>
        <translation>&amp;System language</translation>
    </message>
    <message>
        <source>&amp;System language (%1)</source>
        <translation>&amp;System language (%1)</translation>
    </message>
    <message>
        <source>The new language takes effect the next time a program starts.</source>
        <translation>The new language takes effect the next time a program starts.</translation>
    </message>
    <message>
        <source>The language could not be stored: the settings file cannot be written.</source>
        <translation>The language could not be stored: the settings file cannot be written.</translation>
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
    <name>ObjectSnapshot</name>
    <message>
        <source>The object could not be recorded.</source>
        <translation>The object could not be recorded.</translation>
    </message>
</context>
<context>
    <name>PageAccessible</name>
    <message>
        <source>Text: </source>
        <translation>Text: </translation>
    </message>
    <message>
        <source>Photo %1 × %2</source>
        <translation>Photo %1 × %2</translation>
    </message>
    <message>
        <source>Calendar %1 %2</source>
        <translation>Calendar %1 %2</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>at %1 mm, %2 mm; %3 × %4 mm</source>
        <translation>at %1 mm, %2 mm; %3 × %4 mm</translation>
    </message>
    <message>
        <source>; turned %1°</source>
        <translation>; turned %1°</translation>
    </message>
    <message>
        <source>Opens the object&apos;s properties</source>
        <translation>Opens the object&apos;s properties</translation>
    </message>
    <message>
        <source>1 object</source>
        <translation>1 object</translation>
    </message>
    <message>
        <source>%1 objects</source>
        <translation>%1 objects</translation>
    </message>
</context>
<context>
    <name>PageOutput</name>
    <message>
        <source>the print job was cancelled</source>
        <translation>the print job was cancelled</translation>
    </message>
    <message>
        <source>the printing system refused the %1 of the job</source>
        <translation>the printing system refused a step of the job (%1)</translation>
    </message>
    <message>
        <source>the area (%1 x %2 mm) is empty at %3 dpi</source>
        <translation>the area (%1 x %2 mm) is empty at %3 dpi</translation>
    </message>
    <message>
        <source>the area (%1 x %2 mm) is too large for one picture at %3 dpi</source>
        <translation>the area (%1 x %2 mm) is too large for one picture at %3 dpi</translation>
    </message>
    <message>
        <source>there is not enough memory for a picture of %1 x %2 pixels</source>
        <translation>there is not enough memory for a picture of %1 x %2 pixels</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>cannot write &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>cannot write the PDF file &quot;%1&quot;</source>
        <translation>cannot write the PDF file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the PDF file has no page</source>
        <translation>the PDF file has no page</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; ends in &quot;.pei&quot;, the extension of encrypted pictures, which this program does not write. Please choose another name.</source>
        <translation>The name “%1” ends in “.pei”, the extension of encrypted photos, which this program does not write. Please choose another name.</translation>
    </message>
    <message>
        <source>there is no picture to save</source>
        <translation>there is no picture to save</translation>
    </message>
    <message>
        <source>save failed</source>
        <translation>save failed</translation>
    </message>
    <message>
        <source>the printable area (%1 x %2 mm) cannot be rendered at %3 dpi</source>
        <translation>the printable area (%1 x %2 mm) cannot be rendered at %3 dpi</translation>
    </message>
    <message>
        <source>the print job failed</source>
        <translation>the print job failed</translation>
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
    <name>PromoContainer</name>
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
    <message>
        <source>No printer can be reached: no printer is installed, or the printing system is not running.

Click on &quot;start printing&quot; to save your layout as a PDF file. You can print that file later or on another computer.

To print here, install a printer and start lumetrion again.</source>
        <translation>No printer can be reached: no printer is installed, or the printing system is not running.

Click “Start printing” to save your design as a PDF file. You can print that file later or on another computer.

To print here, install a printer and start lumetrion again.</translation>
    </message>
</context>
<context>
    <name>QVSettingsStore</name>
    <message>
        <source>The e-mail password cannot be kept in the desktop&apos;s password store (no Secret Service, such as GNOME Keyring or KWallet, is running). It is kept only until the program ends and will have to be entered again next time.</source>
        <translation>The e-mail password cannot be kept in the desktop&apos;s password store (no Secret Service, such as GNOME Keyring or KWallet, is running). It is kept only until the program ends and will have to be entered again next time.</translation>
    </message>
    <message>
        <source>E-mail settings</source>
        <translation>E-mail settings</translation>
    </message>
    <message>
        <source>The setting was not changed: the character &quot;%1&quot; (U+%2) cannot be stored in the settings files, which hold Windows-1252 text only.</source>
        <translation>The setting was not changed: the character &quot;%1&quot; (U+%2) cannot be stored in the settings files, which hold Windows-1252 text only.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>The registry %1 is locked by another program.</source>
        <translation>The registry %1 is locked by another program.</translation>
    </message>
    <message>
        <source>The registry %1 could not be written: %2</source>
        <translation>The registry %1 could not be written: %2</translation>
    </message>
</context>
<context>
    <name>ShowPlayer</name>
    <message>
        <source>Beim Laden einer Datei ist ein Fehler aufgetreten.
Der Vorgang wird abgebrochen.</source>
        <translation>An error occurred while loading a file.
The slideshow is cancelled.</translation>
    </message>
    <message>
        <source>Die Diashow ist beendet.
Wollen Sie die Bilder nochmals anschauen ?</source>
        <translation>The slideshow has finished.
Do you want to see the photos again?</translation>
    </message>
</context>
<context>
    <name>SlideLoader</name>
    <message>
        <source>%1 could not be read</source>
        <translation>%1 could not be read</translation>
    </message>
</context>
<context>
    <name>SlideshowSettings</name>
    <message>
        <source>1 Sekunde</source>
        <translation>1 second</translation>
    </message>
    <message>
        <source>2 Sekunden</source>
        <translation>2 seconds</translation>
    </message>
    <message>
        <source>4 Sekunden</source>
        <translation>4 seconds</translation>
    </message>
    <message>
        <source>8 Sekunden</source>
        <translation>8 seconds</translation>
    </message>
    <message>
        <source>Diashow Einstellungen</source>
        <translation>Slideshow settings</translation>
    </message>
    <message>
        <source>Anzeigedauer pro Bild</source>
        <translation>Time per photo</translation>
    </message>
    <message>
        <source>Übergangseffekt:</source>
        <translation>Transition:</translation>
    </message>
    <message>
        <source>Übergangseffekt</source>
        <translation>Transition</translation>
    </message>
    <message>
        <source>Automatisch weiterschalten</source>
        <translation>Advance automatically</translation>
    </message>
    <message>
        <source>Start Diashow</source>
        <translation>Start slideshow</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Diashow</source>
        <translation>Slideshow</translation>
    </message>
    <message>
        <source>Vorhang</source>
        <translation>Curtain</translation>
    </message>
    <message>
        <source>Rotationseffekt</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Zoom von Innen</source>
        <translation>Zoom from the centre</translation>
    </message>
    <message>
        <source>Rechteckeffekt</source>
        <translation>Rectangles</translation>
    </message>
    <message>
        <source>Zufallseffekt</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>Schiebeeffekt</source>
        <translation>Slide</translation>
    </message>
</context>
<context>
    <name>SlideshowShow</name>
    <message>
        <source>Diashow</source>
        <translation>Slideshow</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Weiter zum nächsten Bild (Enter-Taste)</source>
        <translation>Next photo (Enter)</translation>
    </message>
    <message>
        <source>Show abbrechen (ESC-Taste)</source>
        <translation>Stop the slideshow (Esc)</translation>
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
    <name>TipMenus</name>
    <message>
        <source>Rund um das Internet</source>
        <translation>All about the Internet</translation>
    </message>
    <message>
        <source>Unsere Top-Tipps</source>
        <translation>Our top tips</translation>
    </message>
    <message>
        <source>Geld sparen</source>
        <translation>Saving money</translation>
    </message>
    <message>
        <source>Ihr Fototresor</source>
        <translation>Your photo safe</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Treiber</source>
        <translation>Drivers</translation>
    </message>
    <message>
        <source>Freeware/Shareware</source>
        <translation>Freeware/Shareware</translation>
    </message>
    <message>
        <source>Softwareupdates</source>
        <translation>Software updates</translation>
    </message>
    <message>
        <source>Computerzubehör</source>
        <translation>Computer accessories</translation>
    </message>
    <message>
        <source>Internetbrowser</source>
        <translation>Web browsers</translation>
    </message>
    <message>
        <source>Informationen und Wissen</source>
        <translation>Information and knowledge</translation>
    </message>
    <message>
        <source>Suchmaschinen</source>
        <translation>Search engines</translation>
    </message>
    <message>
        <source>Spezielle Suchmaschinen</source>
        <translation>Special search engines</translation>
    </message>
    <message>
        <source>Portale</source>
        <translation>Portals</translation>
    </message>
    <message>
        <source>Nachrichten</source>
        <translation>News</translation>
    </message>
    <message>
        <source>Verschiedenes</source>
        <translation>Miscellaneous</translation>
    </message>
    <message>
        <source>Fotomarkt</source>
        <translation>Photo market</translation>
    </message>
    <message>
        <source>Bilderarchive</source>
        <translation>Photo archives</translation>
    </message>
    <message>
        <source>Bilderagenturen</source>
        <translation>Photo agencies</translation>
    </message>
    <message>
        <source>Online Bildentwickler</source>
        <translation>Online photo printing</translation>
    </message>
    <message>
        <source>Einkaufsführer</source>
        <translation>Shopping guides</translation>
    </message>
    <message>
        <source>Internet Kaufhäuser</source>
        <translation>Online department stores</translation>
    </message>
    <message>
        <source>Auktionen im Internet</source>
        <translation>Online auctions</translation>
    </message>
    <message>
        <source>Geschenke &amp; Überraschungen</source>
        <translation>Gifts &amp; surprises</translation>
    </message>
    <message>
        <source>Schnäppchen</source>
        <translation>Bargains</translation>
    </message>
    <message>
        <source>Witze &amp; Spiele</source>
        <translation>Jokes &amp; games</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Musik</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Hobby</source>
        <translation>Hobbies</translation>
    </message>
    <message>
        <source>Allgemeines</source>
        <translation>General</translation>
    </message>
    <message>
        <source>EMail &amp; Provider</source>
        <translation>E-mail &amp; providers</translation>
    </message>
    <message>
        <source>Foren</source>
        <translation>Forums</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Banken</source>
        <translation>Banks</translation>
    </message>
    <message>
        <source>Börse</source>
        <translation>Stock exchange</translation>
    </message>
    <message>
        <source>Versicherungen</source>
        <translation>Insurance</translation>
    </message>
    <message>
        <source>Steuern &amp; Rente</source>
        <translation>Taxes &amp; pensions</translation>
    </message>
    <message>
        <source>Infos &amp; Allgemeines</source>
        <translation>Information &amp; general</translation>
    </message>
    <message>
        <source>Reisebüros Online</source>
        <translation>Online travel agencies</translation>
    </message>
    <message>
        <source>Hotels &amp; Apartments</source>
        <translation>Hotels &amp; apartments</translation>
    </message>
    <message>
        <source>Flüge</source>
        <translation>Flights</translation>
    </message>
    <message>
        <source>Freizeitgestaltung</source>
        <translation>Leisure</translation>
    </message>
</context>
<context>
    <name>ViewerDialog</name>
    <message>
        <source>Bildansicht</source>
        <translation>Photo view</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Größer +</source>
        <translation>Larger +</translation>
    </message>
    <message>
        <source>Kleiner -</source>
        <translation>Smaller -</translation>
    </message>
    <message>
        <source>Gesamtbild</source>
        <translation>Whole photo</translation>
    </message>
    <message>
        <source>1:1 Ansicht</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>Lupe</source>
        <translation>Magnifier</translation>
    </message>
    <message>
        <source>Sie haben ein falsches
Passwort eingegeben !</source>
        <translation>You have entered
a wrong password.</translation>
    </message>
    <message>
        <source>%1: the picture is damaged.</source>
        <translation>%1: the photo is damaged.</translation>
    </message>
    <message>
        <source>qvsealer.so could not be loaded.</source>
        <translation>qvsealer.so could not be loaded.</translation>
    </message>
    <message>
        <source>Entschlüsselung läuft...</source>
        <translation>Decrypting …</translation>
    </message>
</context>
<context>
    <name>ViewerPasswordDialog</name>
    <message>
        <source>Passworteingabe</source>
        <translation>Enter password</translation>
    </message>
    <message>
        <source>Bitte geben Sie Ihr Passwort ein:
(Maximale Länge 10 Stellen)</source>
        <translation>Please enter your password:
(at most 10 characters)</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Passworteingabe verstecken</source>
        <translation>Hide the password</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Please enter no more than 10 characters.</source>
        <translation>Please enter no more than 10 characters.</translation>
    </message>
</context>
<context>
    <name>ViewerProgressWindow</name>
    <message>
        <source>Statusanzeige</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Cancel</translation>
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
    <name>qvbatch</name>
    <message>
        <source>cannot tell the picture type of &apos;%1&apos;: its name must end in one of %2</source>
        <translation>cannot tell the picture type of &apos;%1&apos;: its name must end in one of %2</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2 (%3)</source>
        <translation>cannot write &apos;%1&apos;: %2 (%3)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a folder, not a file</source>
        <translation>&apos;%1&apos; is a folder, not a file</translation>
    </message>
    <message>
        <source>cannot find &apos;%1&apos;: no such file</source>
        <translation>cannot find &apos;%1&apos;: no such file</translation>
    </message>
    <message>
        <source>skipped: %1</source>
        <translation>skipped: %1</translation>
    </message>
    <message>
        <source>the address list &apos;%1&apos; has no record</source>
        <translation>the address list &apos;%1&apos; has no record</translation>
    </message>
    <message>
        <source>loading %1</source>
        <translation>loading %1</translation>
    </message>
    <message>
        <source>--multi-label needs a template made for a label sheet</source>
        <translation>--multi-label needs a template made for a label sheet</translation>
    </message>
    <message>
        <source>labels %1-%2 do not fit the sheet of %3 labels</source>
        <translation>labels %1-%2 do not fit the sheet of %3 labels</translation>
    </message>
    <message>
        <source>--merge needs a template made for a label sheet</source>
        <translation>--merge needs a template made for a label sheet</translation>
    </message>
    <message>
        <source>rendering sheet %1 of %2 at %3 dpi</source>
        <translation>rendering sheet %1 of %2 at %3 dpi</translation>
    </message>
    <message>
        <source>cannot render sheet %1 at %2 dpi: %3</source>
        <translation>cannot render sheet %1 at %2 dpi: %3</translation>
    </message>
    <message>
        <source>writing %1</source>
        <translation>writing %1</translation>
    </message>
    <message>
        <source>rendering at %1 dpi</source>
        <translation>rendering at %1 dpi</translation>
    </message>
    <message>
        <source>cannot make %1: %2</source>
        <translation>cannot make %1: %2</translation>
    </message>
    <message>
        <source>cannot render %1 x %2 mm at %3 dpi: the picture would be empty or larger than %4 pixels</source>
        <translation>cannot render %1 x %2 mm at %3 dpi: the picture would be empty or larger than %4 pixels</translation>
    </message>
    <message>
        <source>the template &apos;%1&apos; holds no readable preview picture</source>
        <translation>the template &apos;%1&apos; holds no readable preview picture</translation>
    </message>
    <message>
        <source>cannot create the folder &apos;%1&apos;</source>
        <translation>cannot create the folder &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot open the list &apos;%1&apos;</source>
        <translation>cannot open the list &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot save the template &apos;%1&apos;: %2 (%3); %4 written before</source>
        <translation>cannot save the template &apos;%1&apos;: %2 (%3); %4 written before</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>show this help and exit</translation>
    </message>
    <message>
        <source>show progress on standard error even when it is not a terminal</source>
        <translation>show progress on standard error even when it is not a terminal</translation>
    </message>
    <message>
        <source>write the JSON on one line</source>
        <translation>write the JSON on one line</translation>
    </message>
    <message>
        <source>print a template as JSON</source>
        <translation>print a template as JSON</translation>
    </message>
    <message>
        <source>Writes the template&apos;s format version, page size, output rectangle, label
multiples, design objects and layout items as a JSON object on standard
output. Field names are those of the design model (m_dX, m_dHeight, ...);
colours are 0x00BBGGRR numbers; pictures appear as their width and height
as the file stores them (their pixels are not decoded, so a damaged picture
still shows its stored size). The output rectangle is the one render uses
by default: the whole page.</source>
        <translation>Writes the template&apos;s format version, page size, output rectangle, label
multiples, design objects and layout items as a JSON object on standard
output. Field names are those of the design model (m_dX, m_dHeight, ...);
colours are 0x00BBGGRR numbers; pictures appear as their width and height
as the file stores them (their pixels are not decoded, so a damaged picture
still shows its stored size). The output rectangle is the one render uses
by default: the whole page.</translation>
    </message>
    <message>
        <source>resolution in dots per inch, 1-4800 (default 150)</source>
        <translation>resolution in dots per inch, 1-4800 (default 150)</translation>
    </message>
    <message>
        <source>cut away uniform borders</source>
        <translation>cut away uniform borders</translation>
    </message>
    <message>
        <source>keep what lies outside the labels of a label sheet</source>
        <translation>keep what lies outside the labels of a label sheet</translation>
    </message>
    <message>
        <source>draw the line objects again over everything</source>
        <translation>draw the line objects again over everything</translation>
    </message>
    <message>
        <source>area to render in millimetres (default: the whole page)</source>
        <translation>area to render in millimetres (default: the whole page)</translation>
    </message>
    <message>
        <source>repeat the design in labels FIRST to LAST of the sheet</source>
        <translation>repeat the design in labels FIRST to LAST of the sheet</translation>
    </message>
    <message>
        <source>JPEG and JPEG 2000 quality, 0-100 (default: JPEG best, JPEG 2000 80)</source>
        <translation>JPEG and JPEG 2000 quality, 0-100 (default: JPEG best, JPEG 2000 80)</translation>
    </message>
    <message>
        <source>address labels: one record of LIST (CSV or vCard) per label, one picture per sheet</source>
        <translation>address labels: one record of LIST (CSV or vCard) per label, one picture per sheet</translation>
    </message>
    <message>
        <source>render a template into a picture or PDF file</source>
        <translation>render a template into a picture or PDF file</translation>
    </message>
    <message>
        <source>The picture type follows OUT&apos;s extension: .png, .bmp, .jpg (.jpeg), .tif
(.tiff), .pcx, .iff, .j2k or .psd; pictures are saved at 24 bits per pixel.
OUT.pdf is a PDF file of the area&apos;s size with the texts as text and the
photos at their own resolution, laid out as the picture at --dpi would be.
The page is rendered at 25.8 mm to the inch, so an A4 page at 150 dpi gives
1220 x 1726 pixels. On a label sheet everything outside the labels is white
unless --keep-outside is given.

With --merge the «fields» of the texts (field names of LIST in guillemets,
as «Name» «Ort») are filled from one record per label, from the first label
of --multi-label (default 1) on, and each sheet is written as OUT with its
number before the extension (labels-1.png, labels-2.png, ...).</source>
        <translation>The picture type follows OUT&apos;s extension: .png, .bmp, .jpg (.jpeg), .tif
(.tiff), .pcx, .iff, .j2k or .psd; pictures are saved at 24 bits per pixel.
OUT.pdf is a PDF file of the area&apos;s size with the texts as text and the
photos at their own resolution, laid out as the picture at --dpi would be.
The page is rendered at 25.8 mm to the inch, so an A4 page at 150 dpi gives
1220 x 1726 pixels. On a label sheet everything outside the labels is white
unless --keep-outside is given.

With --merge the «fields» of the texts (field names of LIST in guillemets,
as «Name» «Ort») are filled from one record per label, from the first label
of --multi-label (default 1) on, and each sheet is written as OUT with its
number before the extension (labels-1.png, labels-2.png, ...).</translation>
    </message>
    <message>
        <source>write the preview picture stored in a template</source>
        <translation>write the preview picture stored in a template</translation>
    </message>
    <message>
        <source>The preview is the small picture (150 pixels on its longer side) saved with
every template. The picture type follows OUT&apos;s extension, as for render.</source>
        <translation>The preview is the small picture (150 pixels on its longer side) saved with
every template. The picture type follows OUT&apos;s extension, as for render.</translation>
    </message>
    <message>
        <source>read the list as UTF-8 (default: Windows-1252)</source>
        <translation>read the list as UTF-8 (default: Windows-1252)</translation>
    </message>
    <message>
        <source>make label templates from a label-product list</source>
        <translation>make label templates from a label-product list</translation>
    </message>
    <message>
        <source>Writes one template per product line, named after the product code, into
OUTDIR (created when missing), and prints the number of templates written.
Lines that give no template are reported on standard error. When a template
cannot be saved the run stops there with the template file&apos;s result code.</source>
        <translation>Writes one template per product line, named after the product code, into
OUTDIR (created when missing), and prints the number of templates written.
Lines that give no template are reported on standard error. When a template
cannot be saved the run stops there with the template file&apos;s result code.</translation>
    </message>
    <message>
        <source>only products whose code, maker, description, size or kind hold every word of TEXT</source>
        <translation>only products whose code, maker, description, size or kind hold every word of TEXT</translation>
    </message>
    <message>
        <source>write the products as a JSON array</source>
        <translation>write the products as a JSON array</translation>
    </message>
    <message>
        <source>list the label templates of DIR (default: the installation&apos;s)</source>
        <translation>list the label templates of DIR (default: the installation&apos;s)</translation>
    </message>
    <message>
        <source>list the installed label products</source>
        <translation>list the installed label products</translation>
    </message>
    <message>
        <source>Lists the label templates of the installation&apos;s label folder, one line each:
product code, maker (for the products of the label database), label size and
description, sorted by maker and code. --search keeps the products that hold
every word of TEXT in any case; a size matches as &quot;70 x 37&quot;, &quot;70x37&quot; or
&quot;70 × 37&quot;. --json gives each product&apos;s file, texts and sheet geometry in
millimetres.</source>
        <translation>Lists the label templates of the installation&apos;s label folder, one line each:
product code, maker (for the products of the label database), label size and
description, sorted by maker and code. --search keeps the products that hold
every word of TEXT in any case; a size matches as &quot;70 x 37&quot;, &quot;70x37&quot; or
&quot;70 × 37&quot;. --json gives each product&apos;s file, texts and sheet geometry in
millimetres.</translation>
    </message>
    <message>
        <source>print on this printer (default: the system&apos;s default)</source>
        <translation>print on this printer (default: the system&apos;s default)</translation>
    </message>
    <message>
        <source>write the job into a PDF file on A4 instead of printing</source>
        <translation>write the job into a PDF file on A4 instead of printing</translation>
    </message>
    <message>
        <source>150, 200, 300 or 400 dpi (default: high)</source>
        <translation>150, 200, 300 or 400 dpi (default: high)</translation>
    </message>
    <message>
        <source>first label of the sheet to fill (default 1)</source>
        <translation>first label of the sheet to fill (default 1)</translation>
    </message>
    <message>
        <source>number of labels to fill (default: the whole sheet)</source>
        <translation>number of labels to fill (default: the whole sheet)</translation>
    </message>
    <message>
        <source>print the design once, without repeating it in the labels</source>
        <translation>print the design once, without repeating it in the labels</translation>
    </message>
    <message>
        <source>address labels: one record of LIST (CSV or vCard) per label, as many sheets as needed</source>
        <translation>address labels: one record of LIST (CSV or vCard) per label, as many sheets as needed</translation>
    </message>
    <message>
        <source>print the page mirrored left to right</source>
        <translation>print the page mirrored left to right</translation>
    </message>
    <message>
        <source>print a template</source>
        <translation>print a template</translation>
    </message>
    <message>
        <source>Renders the printable area (the page inside the printer&apos;s margins) at the
quality&apos;s resolution, repeats the design in the chosen labels of a label
sheet, and prints it at the design&apos;s own size on the printer&apos;s paper, in
landscape when the picture is wider than high, else in portrait, with the
printer&apos;s calibration. A range that runs past the last label is shortened
to fit. Needs an installation with the printing engine registered, except
with --pdf, which needs no printer: the whole page goes onto A4 paper
printable to its edges.

With --merge LIST (a CSV file with the field names in its first line, any
usual delimiter, UTF-8 or Windows-1252, or a vCard file) the «fields» of the
texts are filled from one record per label, from label --first on and on
as many sheets as the list needs, all in one job; a field left empty leaves
no blank line. Records that cannot be read are reported with their line.</source>
        <translation>Renders the printable area (the page inside the printer&apos;s margins) at the
quality&apos;s resolution, repeats the design in the chosen labels of a label
sheet, and prints it at the design&apos;s own size on the printer&apos;s paper, in
landscape when the picture is wider than high, else in portrait, with the
printer&apos;s calibration. A range that runs past the last label is shortened
to fit. Needs an installation with the printing engine registered, except
with --pdf, which needs no printer: the whole page goes onto A4 paper
printable to its edges.

With --merge LIST (a CSV file with the field names in its first line, any
usual delimiter, UTF-8 or Windows-1252, or a vCard file) the «fields» of the
texts are filled from one record per label, from label --first on and on
as many sheets as the list needs, all in one job; a field left empty leaves
no blank line. Records that cannot be read are reported with their line.</translation>
    </message>
    <message>
        <source> (see &apos;qvbatch %1 --help&apos;)</source>
        <translation> (see &apos;qvbatch %1 --help&apos;)</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;--%1&apos;</source>
        <translation>unknown option &apos;--%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; takes no value</source>
        <translation>option &apos;--%1&apos; takes no value</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; needs a value %2</source>
        <translation>option &apos;--%1&apos; needs a value %2</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>missing %1</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: qvbatch COMMAND [OPTION]... ARGUMENT...
       qvbatch --help | --version
Works on lumetrion design templates (.lqd) without a window.

Commands:
</source>
        <translation>Usage: qvbatch COMMAND [OPTION]... ARGUMENT...
       qvbatch --help | --version
Works on lumetrion design templates (.lqd) without a window.

Commands:
</translation>
    </message>
    <message>
        <source>Options:
  -h, --help     show this help and exit (&apos;qvbatch COMMAND --help&apos; for a command)
  --version      show the version and exit

Exit status:
  0  success
  1  unknown command or option, bad value, missing input file
  2  the template could not be loaded (the result code is printed)
  3  printing is not possible (no printing engine, installation or printer)
  4  the picture could not be made or written, a template could not be
     saved, or the print job failed

The program needs no display: it uses Qt&apos;s offscreen platform unless
QT_QPA_PLATFORM or -platform names another. See qvbatch(1).
</source>
        <translation>Options:
  -h, --help     show this help and exit (&apos;qvbatch COMMAND --help&apos; for a command)
  --version      show the version and exit

Exit status:
  0  success
  1  unknown command or option, bad value, missing input file
  2  the template could not be loaded (the result code is printed)
  3  printing is not possible (no printing engine, installation or printer)
  4  the picture could not be made or written, a template could not be
     saved, or the print job failed

The program needs no display: it uses Qt&apos;s offscreen platform unless
QT_QPA_PLATFORM or -platform names another. See qvbatch(1).
</translation>
    </message>
    <message>
        <source>Usage: qvbatch %1 [OPTION]...</source>
        <translation>Usage: qvbatch %1 [OPTION]...</translation>
    </message>
    <message>
        <source>Options:
</source>
        <translation>Options:
</translation>
    </message>
    <message>
        <source>invalid value &apos;%1&apos; for --%2: a whole number from %3 to %4 is needed</source>
        <translation>invalid value &apos;%1&apos; for --%2: a whole number from %3 to %4 is needed</translation>
    </message>
    <message>
        <source>invalid value &apos;%1&apos; for --%2: LEFT,TOP,RIGHT,BOTTOM in millimetres with LEFT &lt; RIGHT and TOP &lt; BOTTOM is needed</source>
        <translation>invalid value &apos;%1&apos; for --%2: LEFT,TOP,RIGHT,BOTTOM in millimetres with LEFT &lt; RIGHT and TOP &lt; BOTTOM is needed</translation>
    </message>
    <message>
        <source>invalid value &apos;%1&apos; for --%2: FIRST-LAST with 1 &lt;= FIRST &lt;= LAST is needed</source>
        <translation>invalid value &apos;%1&apos; for --%2: FIRST-LAST with 1 &lt;= FIRST &lt;= LAST is needed</translation>
    </message>
    <message>
        <source>invalid value &apos;%1&apos; for --%2: low, normal, high or excellent is needed</source>
        <translation>invalid value &apos;%1&apos; for --%2: low, normal, high or excellent is needed</translation>
    </message>
    <message>
        <source>the component is not registered</source>
        <translation>the component is not registered</translation>
    </message>
    <message>
        <source>its library cannot be loaded</source>
        <translation>its library cannot be loaded</translation>
    </message>
    <message>
        <source>its library lacks its entry points</source>
        <translation>its library lacks its entry points</translation>
    </message>
    <message>
        <source>it cannot be created</source>
        <translation>it cannot be created</translation>
    </message>
    <message>
        <source>--printer needs a printer&apos;s name</source>
        <translation>--printer needs a printer&apos;s name</translation>
    </message>
    <message>
        <source>--pdf needs the name of the PDF file to write</source>
        <translation>--pdf needs the name of the PDF file to write</translation>
    </message>
    <message>
        <source>--pdf and --printer cannot be given together</source>
        <translation>--pdf and --printer cannot be given together</translation>
    </message>
    <message>
        <source>--merge fills one label per record: no --count or --no-arrange</source>
        <translation>--merge fills one label per record: no --count or --no-arrange</translation>
    </message>
    <message>
        <source>--first and --count need a template made for a label sheet</source>
        <translation>--first and --count need a template made for a label sheet</translation>
    </message>
    <message>
        <source>there is no printer named &apos;%1&apos; (printers: %2)</source>
        <translation>there is no printer named &apos;%1&apos; (printers: %2)</translation>
    </message>
    <message>
        <source>the printing engine (%1) is not available: %2 (0x%3); printing needs an installation with its components registered (or --pdf)</source>
        <translation>the printing engine (%1) is not available: %2 (0x%3); printing needs an installation with its components registered (or --pdf)</translation>
    </message>
    <message>
        <source>no printer is installed (--pdf writes a PDF file instead)</source>
        <translation>no printer is installed (--pdf writes a PDF file instead)</translation>
    </message>
    <message>
        <source>sheet %1 of %2 at %3 dpi</source>
        <translation>sheet %1 of %2 at %3 dpi</translation>
    </message>
    <message>
        <source>cannot render: %1</source>
        <translation>cannot render: %1</translation>
    </message>
    <message>
        <source>the print job failed: %1</source>
        <translation>the print job failed: %1</translation>
    </message>
    <message>
        <source>the sheet has %1 labels; printing labels %2-%3</source>
        <translation>the sheet has %1 labels; printing labels %2-%3</translation>
    </message>
    <message>
        <source>rendering at %1 dpi and printing</source>
        <translation>rendering at %1 dpi and printing</translation>
    </message>
    <message>
        <source>no installation names its program folder; give the label folder with --folder</source>
        <translation>no installation names its program folder; give the label folder with --folder</translation>
    </message>
    <message>
        <source>cannot find the label folder &apos;%1&apos;</source>
        <translation>cannot find the label folder &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no product matches</source>
        <translation>no product matches</translation>
    </message>
    <message>
        <source>qvbatch: done in %1 s</source>
        <translation>qvbatch: done in %1 s</translation>
    </message>
    <message>
        <source>cannot load the template &apos;%1&apos;: %2 (%3)</source>
        <translation>cannot load the template &apos;%1&apos;: %2 (%3)</translation>
    </message>
    <message>
        <source>qvbatch: unknown command &apos;%1&apos; (see &apos;qvbatch --help&apos;)
</source>
        <translation>qvbatch: unknown command &apos;%1&apos; (see &apos;qvbatch --help&apos;)
</translation>
    </message>
    <message>
        <source>qvbatch: unknown option &apos;%1&apos; (see &apos;qvbatch --help&apos;)
</source>
        <translation>qvbatch: unknown option &apos;%1&apos; (see &apos;qvbatch --help&apos;)
</translation>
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
    <name>qvmailer</name>
    <message>
        <source>No e-mail program is set up on this computer, so the picture cannot be sent from here.

Set up an e-mail program (for example Thunderbird or Evolution) as the desktop&apos;s program for e-mail and try again, or attach the picture to a message yourself. It is saved as:
%1</source>
        <translation>No e-mail program is set up on this computer, so the picture cannot be sent from here.

Set up an e-mail program (for example Thunderbird or Evolution) as the desktop&apos;s program for e-mail and try again, or attach the picture to a message yourself. It is saved as:
%1</translation>
    </message>
    <message>
        <source>qvmailer is started by lumetrion with the arguments &quot;2&quot; and the picture to send.</source>
        <translation>qvmailer is started by lumetrion with the arguments &quot;2&quot; and the picture to send.</translation>
    </message>
    <message>
        <source>The picture to send cannot be found:
%1</source>
        <translation>The picture to send cannot be found:
%1</translation>
    </message>
    <message>
        <source>

(The desktop&apos;s mail helper xdg-email, of the package xdg-utils, is not installed.)</source>
        <translation>

(The desktop&apos;s mail helper xdg-email, of the package xdg-utils, is not installed.)</translation>
    </message>
    <message>
        <source>The e-mail program could not be started: %1</source>
        <translation>The e-mail program could not be started: %1</translation>
    </message>
    <message>
        <source>The e-mail program ended with an error (%1). The picture is saved as:
%2</source>
        <translation>The e-mail program ended with an error (%1). The picture is saved as:
%2</translation>
    </message>
    <message>
        <source>lumetrion e-mail</source>
        <translation>lumetrion e-mail</translation>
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
    <message>
        <source>The printer name &quot;%1&quot; is too long for the calibration file.</source>
        <translation>The printer name &quot;%1&quot; is too long for the calibration file.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>cannot read the job file %1: %2</source>
        <translation>cannot read the job file %1: %2</translation>
    </message>
    <message>
        <source>the printing system refused the job: %1</source>
        <translation>the printing system refused the job: %1</translation>
    </message>
    <message>
        <source>cannot read the job file: %1</source>
        <translation>cannot read the job file: %1</translation>
    </message>
    <message>
        <source>the printing system did not accept the job: %1</source>
        <translation>the printing system did not accept the job: %1</translation>
    </message>
    <message>
        <source>sending the job failed: %1</source>
        <translation>sending the job failed: %1</translation>
    </message>
    <message>
        <source>no temporary folder for the print job: %1</source>
        <translation>no temporary folder for the print job: %1</translation>
    </message>
    <message>
        <source>cannot start the print job file %1</source>
        <translation>cannot start the print job file %1</translation>
    </message>
    <message>
        <source>the print job is not running</source>
        <translation>the print job is not running</translation>
    </message>
    <message>
        <source>cannot finish the print job file %1</source>
        <translation>cannot finish the print job file %1</translation>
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
    <name>qvvideoplayer::PlayerWindow</name>
    <message>
        <source>Das Video kann nicht abgespielt werden: %1</source>
        <translation>The video cannot be played: %1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Abspielen</source>
        <translation>Play</translation>
    </message>
</context>
</TS>
