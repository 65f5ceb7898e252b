<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AdvImgHolder</name>
    <message>
        <source>The container already holds 100 pictures; no more can be added.</source>
        <translation>Der Behälter enthält bereits 100 Bilder; es können keine weiteren hinzugefügt werden.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be stored.</source>
        <translation>Das Bild „%1“ kann nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>BitmapWindow</name>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
</context>
<context>
    <name>BrowserWindow</name>
    <message>
        <source>Fertig</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Die Seite konnte nicht geladen werden.</source>
        <translation>Die Seite konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Öffnen	Strg+O</source>
        <translation>Öffnen	Strg+O</translation>
    </message>
    <message>
        <source>&amp;Drucken...	Strg+P</source>
        <translation>&amp;Drucken …	Strg+P</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Symbolleiste</source>
        <translation>&amp;Symbolleiste</translation>
    </message>
    <message>
        <source>S&amp;tatus Leiste</source>
        <translation>S&amp;tatusleiste</translation>
    </message>
    <message>
        <source>ep Linksammlung ausschalten</source>
        <translation>Linkleiste ausblenden</translation>
    </message>
    <message>
        <source>Ganz groß</source>
        <translation>Ganz groß</translation>
    </message>
    <message>
        <source>Groß</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Mittel</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Klein</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Ganz klein</source>
        <translation>Ganz klein</translation>
    </message>
    <message>
        <source>Sto&amp;p	Esc</source>
        <translation>Sto&amp;pp	Esc</translation>
    </message>
    <message>
        <source>&amp;Refresh	F5</source>
        <translation>&amp;Neu laden	F5</translation>
    </message>
    <message>
        <source>&amp;Zurück	Alt+Pfeil links</source>
        <translation>&amp;Zurück	Alt+Pfeil links</translation>
    </message>
    <message>
        <source>&amp;Forward	Alt+Pfeil rechts</source>
        <translation>&amp;Vorwärts	Alt+Pfeil rechts</translation>
    </message>
    <message>
        <source>S&amp;tartseite</source>
        <translation>S&amp;tartseite</translation>
    </message>
    <message>
        <source>Im Internet &amp;suchen</source>
        <translation>Im Internet &amp;suchen</translation>
    </message>
    <message>
        <source>Internet Einstellungen</source>
        <translation>Interneteinstellungen</translation>
    </message>
    <message>
        <source>Die Verbindung zum Internet richten Sie in den Einstellungen Ihres Systems ein.</source>
        <translation>Die Verbindung zum Internet richten Sie in den Einstellungen Ihres Systems ein.</translation>
    </message>
    <message>
        <source>Hilfesystem</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Über...</source>
        <translation>Über …</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Verlauf</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Leeren</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Favoriten</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Normale Ansicht</source>
        <translation>Normale Ansicht</translation>
    </message>
    <message>
        <source>Zu Favoriten hinzufügen</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Favoriten verwalten</source>
        <translation>Favoriten verwalten</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Schri&amp;ften</source>
        <translation>Schrift&amp;größe</translation>
    </message>
    <message>
        <source>&amp;Aktion</source>
        <translation>&amp;Aktion</translation>
    </message>
    <message>
        <source>F&amp;avoriten</source>
        <translation>F&amp;avoriten</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Symbolleiste</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Vor</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Adressleiste</source>
        <translation>Adressleiste</translation>
    </message>
    <message>
        <source>Internet-Adresse</source>
        <translation>Internetadresse</translation>
    </message>
    <message>
        <source>Bereit</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>&lt;li&gt;Noch keine Seiten besucht.&lt;/li&gt;</source>
        <translation>&lt;li&gt;Noch keine Seiten besucht.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>Die Hilfe ist nicht installiert.</source>
        <translation>Die Hilfe ist nicht installiert.</translation>
    </message>
    <message>
        <source>Hilfe - </source>
        <translation>Hilfe - </translation>
    </message>
    <message>
        <source>Über </source>
        <translation>Über </translation>
    </message>
    <message>
        <source>Die Programmauswahl konnte nicht gestartet werden.</source>
        <translation>Die Programmauswahl konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Das E-Mail-Programm konnte nicht gestartet werden.</source>
        <translation>Das E-Mail-Programm konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>HTML Files (*.htm *.html)</source>
        <translation>HTML-Dateien (*.htm *.html)</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>GIF Files (*.gif)</source>
        <translation>GIF-Dateien (*.gif)</translation>
    </message>
    <message>
        <source>JPEG Files (*.jpg *.jpeg)</source>
        <translation>JPEG-Dateien (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>AU Files (*.au)</source>
        <translation>AU-Dateien (*.au)</translation>
    </message>
    <message>
        <source>AIFF Files (*.aif *.aiff)</source>
        <translation>AIFF-Dateien (*.aif *.aiff)</translation>
    </message>
    <message>
        <source>XBM Files (*.xbm)</source>
        <translation>XBM-Dateien (*.xbm)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>CCalendarSheet</name>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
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
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>calender properties</source>
        <translation>Kalendereigenschaften</translation>
    </message>
    <message>
        <source>Size &amp;&amp; position</source>
        <translation>Größe &amp;&amp; Position</translation>
    </message>
    <message>
        <source>font &amp;&amp; color</source>
        <translation>Schrift &amp;&amp; Farbe</translation>
    </message>
    <message>
        <source>Year &amp;&amp; month</source>
        <translation>Jahr &amp;&amp; Monat</translation>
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
        <translation>Kalenderbreite:</translation>
    </message>
    <message>
        <source>calender height:</source>
        <translation>Kalenderhöhe:</translation>
    </message>
    <message>
        <source>angle:</source>
        <translation>Winkel:</translation>
    </message>
    <message>
        <source>mirror horizontal</source>
        <translation>Waagerecht spiegeln</translation>
    </message>
    <message>
        <source>mirror vertical</source>
        <translation>Senkrecht spiegeln</translation>
    </message>
    <message>
        <source>portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>day names:</source>
        <translation>Tagesnamen:</translation>
    </message>
    <message>
        <source>select font</source>
        <translation>Schrift wählen</translation>
    </message>
    <message>
        <source>select font for the numbers</source>
        <translation>Schrift der Zahlen wählen</translation>
    </message>
    <message>
        <source>select font for the day names</source>
        <translation>Schrift der Tagesnamen wählen</translation>
    </message>
    <message>
        <source>select color</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>select color for the numbers</source>
        <translation>Farbe der Zahlen wählen</translation>
    </message>
    <message>
        <source>select color for the day names</source>
        <translation>Farbe der Tagesnamen wählen</translation>
    </message>
    <message>
        <source>select color for sundays</source>
        <translation>Farbe der Sonntage wählen</translation>
    </message>
    <message>
        <source>select background color</source>
        <translation>Hintergrundfarbe wählen</translation>
    </message>
    <message>
        <source>sunday color</source>
        <translation>Sonntagsfarbe</translation>
    </message>
    <message>
        <source>background color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>sunday:</source>
        <translation>Sonntag:</translation>
    </message>
    <message>
        <source>background:</source>
        <translation>Hintergrund:</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>shadow</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>short names</source>
        <translation>Kurze Namen</translation>
    </message>
    <message>
        <source>year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>Bitte geben Sie eine Zahl ein.</translation>
    </message>
    <message>
        <source>Please enter a number greater than 0 and at most 10000.</source>
        <translation>Bitte geben Sie eine Zahl größer als 0 und höchstens 10000 ein.</translation>
    </message>
    <message>
        <source>Please enter a number between -360 and 360.</source>
        <translation>Bitte geben Sie eine Zahl zwischen -360 und 360 ein.</translation>
    </message>
</context>
<context>
    <name>CCalibrationDialog</name>
    <message>
        <source>Printercalibration</source>
        <translation>Druckerkalibrierung</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Value 1</source>
        <translation>Wert 1</translation>
    </message>
    <message>
        <source>Value 2</source>
        <translation>Wert 2</translation>
    </message>
    <message>
        <source>Print calibrationsheet now</source>
        <translation>Kalibrierungsblatt jetzt drucken</translation>
    </message>
    <message>
        <source>Reset calibration</source>
        <translation>Kalibrierung zurücksetzen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The printer name &quot;%1&quot; cannot be stored in the calibration file.</source>
        <translation>Der Druckername „%1“ kann nicht in der Kalibrierungsdatei gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>CChoiceDialog</name>
    <message>
        <source>choose effect</source>
        <translation>Effekt wählen</translation>
    </message>
    <message>
        <source>choose cut out</source>
        <translation>Ausschnitt wählen</translation>
    </message>
    <message>
        <source>choose textposition</source>
        <translation>Textposition wählen</translation>
    </message>
    <message>
        <source>choose frame</source>
        <translation>Rahmen wählen</translation>
    </message>
    <message>
        <source>choose page layout</source>
        <translation>Seitenaufteilung wählen</translation>
    </message>
    <message>
        <source>select fun effects</source>
        <translation>Spaßeffekte wählen</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CChoosers</name>
    <message>
        <source>The %1 is not installed, so it cannot be opened.
Please repeat the installation of the program.</source>
        <translation>%1 ist nicht installiert und kann daher nicht geöffnet werden.
Bitte wiederholen Sie die Installation des Programms.</translation>
    </message>
    <message>
        <source>font dialog</source>
        <translation>Die Schriftauswahl</translation>
    </message>
    <message>
        <source>colour dialog</source>
        <translation>Die Farbauswahl</translation>
    </message>
</context>
<context>
    <name>CColorDialog</name>
    <message>
        <source>choose color</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>RGB values</source>
        <translation>RGB-Werte</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>&amp;red</source>
        <translation>&amp;Rot</translation>
    </message>
    <message>
        <source>&amp;green</source>
        <translation>&amp;Grün</translation>
    </message>
    <message>
        <source>&amp;blue</source>
        <translation>&amp;Blau</translation>
    </message>
    <message>
        <source>HSB values</source>
        <translation>HSB-Werte</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>&amp;Hue</source>
        <translation>&amp;Farbton</translation>
    </message>
    <message>
        <source>&amp;saturation</source>
        <translation>&amp;Sättigung</translation>
    </message>
    <message>
        <source>b&amp;rightness</source>
        <translation>&amp;Helligkeit</translation>
    </message>
    <message>
        <source>new color</source>
        <translation>Neue Farbe</translation>
    </message>
    <message>
        <source>current color</source>
        <translation>Aktuelle Farbe</translation>
    </message>
    <message>
        <source>pipette</source>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>Pick the colour from the picture</source>
        <translation>Die Farbe aus dem Bild aufnehmen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CDesignView</name>
    <message>
        <source>page</source>
        <translation>Seite</translation>
    </message>
</context>
<context>
    <name>CFontDialog</name>
    <message>
        <source>choose a font</source>
        <translation>Schrift wählen</translation>
    </message>
    <message>
        <source>&amp;available fonts</source>
        <translation>&amp;Verfügbare Schriften</translation>
    </message>
    <message>
        <source>available fonts</source>
        <translation>Verfügbare Schriften</translation>
    </message>
    <message>
        <source>&amp;bold</source>
        <translation>&amp;Fett</translation>
    </message>
    <message>
        <source>&amp;inclined</source>
        <translation>&amp;Kursiv</translation>
    </message>
    <message>
        <source>&amp;underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <source>font preview</source>
        <translation>Schriftvorschau</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CHeaderBar</name>
    <message>
        <source>wizard steps</source>
        <translation>Schritte des Assistenten</translation>
    </message>
</context>
<context>
    <name>CImageFileDialog</name>
    <message>
        <source>All known formats</source>
        <translation>Alle bekannten Formate</translation>
    </message>
    <message>
        <source>Windows Bitmap (*.BMP)</source>
        <translation>Windows-Bitmap (*.BMP)</translation>
    </message>
    <message>
        <source>JPEG-Bilder (*.JPG)</source>
        <translation>JPEG-Bilder (*.JPG)</translation>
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
        <translation>TIFF-Bilder</translation>
    </message>
    <message>
        <source>GIF format</source>
        <translation>GIF-Bilder</translation>
    </message>
    <message>
        <source>Portable network graphic (*.PNG)</source>
        <translation>PNG-Bilder (*.PNG)</translation>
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
        <translation>Sun-Raster (*.RAS)</translation>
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
        <translation>Windows-Mauszeiger (*.CUR)</translation>
    </message>
    <message>
        <source>Win Icon (*.ICO)</source>
        <translation>Windows-Symbol (*.ICO)</translation>
    </message>
    <message>
        <source>Windows metafile (*.WMF)</source>
        <translation>Windows-Metadatei (*.WMF)</translation>
    </message>
    <message>
        <source>XWindows bitmap (*.XWD)</source>
        <translation>X-Window-Abbild (*.XWD)</translation>
    </message>
    <message>
        <source>Mac paint (*.MAC)</source>
        <translation>MacPaint (*.MAC)</translation>
    </message>
    <message>
        <source>Load Image</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>enable preview</source>
        <translation>Vorschau anzeigen</translation>
    </message>
    <message>
        <source>the slideshow is not installed</source>
        <translation>Die Diashow ist nicht installiert</translation>
    </message>
    <message>
        <source>The picture information cannot be read:
%1</source>
        <translation>Die Bildinformationen können nicht gelesen werden:
%1</translation>
    </message>
    <message>
        <source>image information</source>
        <translation>Bildinformationen</translation>
    </message>
</context>
<context>
    <name>CImageInfoDialog</name>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>image information</source>
        <translation>Bildinformationen</translation>
    </message>
    <message>
        <source>filename:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>width in pixels</source>
        <translation>Breite in Pixeln</translation>
    </message>
    <message>
        <source>height in pixels</source>
        <translation>Höhe in Pixeln</translation>
    </message>
    <message>
        <source>size :</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>bits per pixel:</source>
        <translation>Bits pro Pixel:</translation>
    </message>
</context>
<context>
    <name>CImagePropertiesDialog</name>
    <message>
        <source>imageproperties</source>
        <translation>Bildeigenschaften</translation>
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
        <translation>Winkel:</translation>
    </message>
    <message>
        <source>height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>load image</source>
        <translation>Bild laden</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>Bitte geben Sie eine Zahl ein.</translation>
    </message>
    <message>
        <source>Please enter a number greater than 0 and at most 10000.</source>
        <translation>Bitte geben Sie eine Zahl größer als 0 und höchstens 10000 ein.</translation>
    </message>
</context>
<context>
    <name>CJpeg2000OptionsDialog</name>
    <message>
        <source>JPEG2000 options</source>
        <translation>JPEG-2000-Optionen</translation>
    </message>
    <message>
        <source>compression parameters</source>
        <translation>Kompression</translation>
    </message>
    <message>
        <source>lossless compression</source>
        <translation>Verlustfreie Kompression</translation>
    </message>
    <message>
        <source>compression factor %</source>
        <translation>Kompressionsfaktor %</translation>
    </message>
    <message>
        <source>size of the compressed file</source>
        <translation>Größe der komprimierten Datei</translation>
    </message>
    <message>
        <source>qualityfactor (0-100)</source>
        <translation>Qualitätsfaktor (0–100)</translation>
    </message>
    <message>
        <source>compression factor in percent</source>
        <translation>Kompressionsfaktor in Prozent</translation>
    </message>
    <message>
        <source>size of the compressed file in bytes</source>
        <translation>Größe der komprimierten Datei in Bytes</translation>
    </message>
    <message>
        <source> bytes</source>
        <translation> Bytes</translation>
    </message>
    <message>
        <source>qualityfactor</source>
        <translation>Qualitätsfaktor</translation>
    </message>
    <message>
        <source>qualityfactor value</source>
        <translation>Wert des Qualitätsfaktors</translation>
    </message>
</context>
<context>
    <name>CJpegOptionsDialog</name>
    <message>
        <source>save options</source>
        <translation>JPEG-Optionen</translation>
    </message>
    <message>
        <source>JPEG-compression parameters</source>
        <translation>JPEG-Kompression</translation>
    </message>
    <message>
        <source>quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>quality in percent</source>
        <translation>Qualität in Prozent</translation>
    </message>
    <message>
        <source>bad</source>
        <translation>Gering</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>good</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>samplingfactor:</source>
        <translation>Abtastfaktor:</translation>
    </message>
    <message>
        <source>samplingfactor</source>
        <translation>Abtastfaktor</translation>
    </message>
</context>
<context>
    <name>CMailSender</name>
    <message>
        <source>The e-mail program could not be started:
%1

The picture of your design is saved as:
%2</source>
        <translation>Das E-Mail-Programm konnte nicht gestartet werden:
%1

Das Bild Ihres Entwurfs ist gespeichert unter:
%2</translation>
    </message>
    <message>
        <source>send design by e-mail</source>
        <translation>Entwurf per E-Mail senden</translation>
    </message>
</context>
<context>
    <name>CMessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CNoticeDialog</name>
    <message>
        <source>Please select the part of the picture with the mouse first.</source>
        <translation>Bitte wählen Sie zuerst mit der Maus den Bildausschnitt aus.</translation>
    </message>
    <message>
        <source>This function needs a picture.
Please load a picture first.</source>
        <translation>Diese Funktion benötigt ein Bild.
Bitte laden Sie zuerst ein Bild.</translation>
    </message>
    <message>
        <source>The changes have been applied to the picture.</source>
        <translation>Die Änderungen wurden auf das Bild angewendet.</translation>
    </message>
    <message>
        <source>The picture is too small for this function.</source>
        <translation>Das Bild ist für diese Funktion zu klein.</translation>
    </message>
    <message>
        <source>The picture has been saved.</source>
        <translation>Das Bild wurde gespeichert.</translation>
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
        <translation>Es ist keine Datei ausgewählt.
Bitte wählen Sie zuerst eine Datei aus.</translation>
    </message>
    <message>
        <source>Printing error.
Check yur printer please.</source>
        <translation>Beim Drucken ist ein Fehler aufgetreten.
Bitte prüfen Sie Ihren Drucker.</translation>
    </message>
    <message>
        <source>This functino foes not work on encrypted images.</source>
        <translation>Diese Funktion ist bei verschlüsselten Bildern nicht möglich.</translation>
    </message>
    <message>
        <source>Message %1</source>
        <translation>Meldung %1</translation>
    </message>
</context>
<context>
    <name>CPageEditor</name>
    <message>
        <source>New Text</source>
        <translation>Neuer Text</translation>
    </message>
    <message>
        <source>These pictures could not be loaded and were left out:
%1</source>
        <translation>Diese Bilder konnten nicht geladen werden und wurden ausgelassen:
%1</translation>
    </message>
    <message>
        <source>The picture in the clipboard cannot be used: %1.</source>
        <translation>Das Bild in der Zwischenablage kann nicht verwendet werden: %1.</translation>
    </message>
    <message>
        <source>The picture %1 could not be loaded: %2. The previous picture stays.</source>
        <translation>Das Bild %1 konnte nicht geladen werden: %2. Das bisherige Bild bleibt.</translation>
    </message>
</context>
<context>
    <name>CPageFormatDialog</name>
    <message>
        <source>pageformat</source>
        <translation>Seitenformat</translation>
    </message>
    <message>
        <source>Portraet</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>landscape</source>
        <translation>Querformat</translation>
    </message>
</context>
<context>
    <name>CPasswordDialog</name>
    <message>
        <source>Passworteingabe</source>
        <translation>Passworteingabe</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message>
        <source>Bitte geben Sie Ihr Passwort ein:
(Maximale Länge 10 Stellen)</source>
        <translation>Bitte geben Sie Ihr Passwort ein:
(höchstens 10 Zeichen)</translation>
    </message>
    <message>
        <source>Bitte bestätigen Sie Ihr Passwort:
(Maximale Länge 10 Stellen)</source>
        <translation>Bitte bestätigen Sie Ihr Passwort:
(höchstens 10 Zeichen)</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Passwort verbergen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>CPictureExporter</name>
    <message>
        <source>Save Image</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>The design (%1 x %2 mm) cannot be made into a picture at %3 DPI: it would be empty or too large. Please choose a lower resolution.</source>
        <translation>Aus dem Entwurf (%1 × %2 mm) kann bei %3 dpi kein Bild werden: es wäre leer oder zu groß. Bitte wählen Sie eine geringere Auflösung.</translation>
    </message>
    <message>
        <source>The picture could not be saved as
%1

%2</source>
        <translation>Das Bild konnte nicht gespeichert werden als
%1

%2</translation>
    </message>
</context>
<context>
    <name>CPreviewBox</name>
    <message>
        <source>preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>loading…</source>
        <translation>Wird geladen …</translation>
    </message>
    <message>
        <source>no preview</source>
        <translation>Keine Vorschau</translation>
    </message>
</context>
<context>
    <name>CPreviewFrame</name>
    <message>
        <source>no preview</source>
        <translation>Keine Vorschau</translation>
    </message>
    <message>
        <source>preview of the label sheet</source>
        <translation>Vorschau des Etikettenbogens</translation>
    </message>
</context>
<context>
    <name>CPrintBar</name>
    <message>
        <source>Multiple layout settings</source>
        <translation>Zu druckende Etiketten</translation>
    </message>
    <message>
        <source>Startpos.:</source>
        <translation>Beginn bei:</translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>Etiketten:</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>repeat the design in the chosen labels of the sheet</source>
        <translation>Den Entwurf auf den gewählten Etiketten des Bogens wiederholen</translation>
    </message>
    <message>
        <source>print quality</source>
        <translation>Druckqualität</translation>
    </message>
    <message>
        <source>low 150, normal 200, high 300, excellent 400 dots per inch</source>
        <translation>Niedrig 150, normal 200, hoch 300, sehr hoch 400 Punkte pro Zoll</translation>
    </message>
    <message>
        <source>Mirroring</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>print the page mirrored left to right</source>
        <translation>Die Seite seitenverkehrt drucken</translation>
    </message>
</context>
<context>
    <name>CPrintStep</name>
    <message>
        <source>print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save the print as a PDF file</source>
        <translation>Druck als PDF-Datei speichern</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>The page cannot be printed: %1.
Please choose a lower print quality.</source>
        <translation>Die Seite kann nicht gedruckt werden: %1.
Bitte wählen Sie eine geringere Druckqualität.</translation>
    </message>
    <message>
        <source>The PDF file could not be written: %1</source>
        <translation>Die PDF-Datei konnte nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>CPrintTitleDialog</name>
    <message>
        <source>Enter Print header</source>
        <translation>Drucküberschrift eingeben</translation>
    </message>
    <message>
        <source>Bitte geben Sie die Druck-
überschrift ein.</source>
        <translation>Bitte geben Sie die Druck-
überschrift ein.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CProductDialog</name>
    <message>
        <source>Etiketten · Karten · Fotopapiere</source>
        <translation>Etiketten · Karten · Fotopapiere</translation>
    </message>
    <message>
        <source>Select Parvin Product</source>
        <translation>Parvin-Produkt wählen</translation>
    </message>
    <message>
        <source>&amp;Product choice:</source>
        <translation>&amp;Produkte:</translation>
    </message>
    <message>
        <source>Preselected product &amp;group</source>
        <translation>Produkt&amp;gruppe</translation>
    </message>
    <message>
        <source>Product choice</source>
        <translation>Produkte</translation>
    </message>
    <message>
        <source>Preselected product group</source>
        <translation>Produktgruppe</translation>
    </message>
    <message>
        <source>Product description</source>
        <translation>Produktbeschreibung</translation>
    </message>
    <message>
        <source>Preview of the label sheet</source>
        <translation>Vorschau des Etikettenbogens</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Auswählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The label templates cannot be read.</source>
        <translation>Die Etikettenvorlagen können nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The help page cannot be opened:
%1</source>
        <translation>Die Hilfeseite kann nicht geöffnet werden:
%1</translation>
    </message>
</context>
<context>
    <name>CProgressWindow</name>
    <message>
        <source>printing in progress...</source>
        <translation>Es wird gedruckt …</translation>
    </message>
    <message>
        <source>page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Cancel printing</source>
        <translation>Drucken abbrechen</translation>
    </message>
</context>
<context>
    <name>CQvcomposerDoc</name>
    <message>
        <source>Untitled design</source>
        <translation>Unbenannter Entwurf</translation>
    </message>
</context>
<context>
    <name>CQvcomposerView</name>
    <message>
        <source>catalogue</source>
        <translation>Katalog</translation>
    </message>
</context>
<context>
    <name>CResolutionDialog</name>
    <message>
        <source>select resolution</source>
        <translation>Auflösung wählen</translation>
    </message>
    <message>
        <source>resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>autotrim</source>
        <translation>Weiße Ränder abschneiden</translation>
    </message>
    <message>
        <source>cut away the white borders around the design</source>
        <translation>Die weißen Ränder um den Entwurf abschneiden</translation>
    </message>
    <message>
        <source>low resolution
75 DPI</source>
        <translation>Niedrige Auflösung
75 dpi</translation>
    </message>
    <message>
        <source>default resolution
150 DPI</source>
        <translation>Normale Auflösung
150 dpi</translation>
    </message>
    <message>
        <source>high resolution
300 DPI</source>
        <translation>Hohe Auflösung
300 dpi</translation>
    </message>
    <message>
        <source>very high resolution
600 DPI (long calculationtime)</source>
        <translation>Sehr hohe Auflösung
600 dpi (lange Rechenzeit)</translation>
    </message>
</context>
<context>
    <name>CRulerBar</name>
    <message>
        <source>horizontal ruler</source>
        <translation>Waagerechtes Lineal</translation>
    </message>
    <message>
        <source>vertical ruler</source>
        <translation>Senkrechtes Lineal</translation>
    </message>
</context>
<context>
    <name>CStepBar</name>
    <message>
        <source>step %1</source>
        <translation>Schritt %1</translation>
    </message>
</context>
<context>
    <name>CTextEntryDialog</name>
    <message>
        <source>enter text</source>
        <translation>Text eingeben</translation>
    </message>
    <message>
        <source>textinput</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>CTextPropertiesDialog</name>
    <message>
        <source>textproperties</source>
        <translation>Texteigenschaften</translation>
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
        <translation>Winkel:</translation>
    </message>
    <message>
        <source>fontsize:</source>
        <translation>Schriftgröße:</translation>
    </message>
    <message>
        <source>linedistance:</source>
        <translation>Zeilenabstand:</translation>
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
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>centerd</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>right adjusted</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>mirror horizontally</source>
        <translation>Waagerecht spiegeln</translation>
    </message>
    <message>
        <source>mirror vertically</source>
        <translation>Senkrecht spiegeln</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>Bitte geben Sie eine Zahl ein.</translation>
    </message>
</context>
<context>
    <name>CTextSizeBar</name>
    <message>
        <source>fontsize in mm</source>
        <translation>Schriftgröße in mm</translation>
    </message>
    <message>
        <source>linedistance in %</source>
        <translation>Zeilenabstand in %</translation>
    </message>
    <message>
        <source>fontsize in mm</source>
        <comment>label</comment>
        <translation>Größe
in mm</translation>
    </message>
    <message>
        <source>linedistance
in %</source>
        <comment>label</comment>
        <translation>Abstand
in %</translation>
    </message>
</context>
<context>
    <name>CWizardState</name>
    <message>
        <source>There are no categories to choose from.
The category list of the installation is missing or empty.</source>
        <translation>Es gibt keine Kategorien zur Auswahl.
Die Kategorienliste der Installation fehlt oder ist leer.</translation>
    </message>
    <message>
        <source>Please choose a template first, then click on &quot;continue&quot;.</source>
        <translation>Bitte wählen Sie zuerst eine Vorlage und klicken Sie dann auf „Weiter“.</translation>
    </message>
    <message>
        <source>The product selection is not installed.
Label templates by product cannot be chosen.</source>
        <translation>Die Produktauswahl ist nicht installiert.
Etikettenvorlagen nach Produkt können nicht gewählt werden.</translation>
    </message>
    <message>
        <source>The template &quot;%1&quot; could not be opened.
%2</source>
        <translation>Die Vorlage „%1“ konnte nicht geöffnet werden.
%2</translation>
    </message>
    <message>
        <source>The design could not be saved as &quot;%1&quot;.
%2
The design is still open.</source>
        <translation>Der Entwurf konnte nicht als „%1“ gespeichert werden.
%2
Der Entwurf ist weiterhin geöffnet.</translation>
    </message>
    <message>
        <source>Print wizzard</source>
        <translation>Druckassistent</translation>
    </message>
    <message>
        <source>The picture could not be placed.</source>
        <translation>Das Bild konnte nicht platziert werden.</translation>
    </message>
    <message>
        <source>The picture could not be read.</source>
        <translation>Das Bild konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Entwurf speichern</translation>
    </message>
    <message>
        <source>Lumetrion Druckvorlagen (*.lqd)</source>
        <translation>Lumetrion-Druckvorlagen (*.lqd)</translation>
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
        <translation>Zeigerposition</translation>
    </message>
</context>
<context>
    <name>Categories</name>
    <message>
        <source>Einladungen</source>
        <translation>Einladungen</translation>
    </message>
    <message>
        <source>Glückwunschkarten</source>
        <translation>Glückwunschkarten</translation>
    </message>
    <message>
        <source>Visitenkarten</source>
        <translation>Visitenkarten</translation>
    </message>
    <message>
        <source>Fotoseiten</source>
        <translation>Fotoseiten</translation>
    </message>
    <message>
        <source>Schilder und Aushänge</source>
        <translation>Schilder und Aushänge</translation>
    </message>
    <message>
        <source>Fototassen</source>
        <translation>Fototassen</translation>
    </message>
    <message>
        <source>Kalender</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>CD- und DVD-Etiketten</source>
        <translation>CD- und DVD-Etiketten</translation>
    </message>
    <message>
        <source>Ordneretiketten und Schilder</source>
        <translation>Ordneretiketten und Schilder</translation>
    </message>
    <message>
        <source>Etiketten nach Produkt</source>
        <translation>Etiketten nach Produkt</translation>
    </message>
    <message>
        <source>Persönliche Vorlagen</source>
        <translation>Persönliche Vorlagen</translation>
    </message>
    <message>
        <source>Leere Seite</source>
        <translation>Leere Seite</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>enter new
text</source>
        <translation>Neuer
Text</translation>
    </message>
    <message>
        <source>enter a new text</source>
        <translation>Einen neuen Text eingeben</translation>
    </message>
    <message>
        <source>edit text</source>
        <translation>Text
bearbeiten</translation>
    </message>
    <message>
        <source>edit the selected text</source>
        <translation>Den ausgewählten Text bearbeiten</translation>
    </message>
    <message>
        <source>delete text</source>
        <translation>Text
löschen</translation>
    </message>
    <message>
        <source>delete the selected text</source>
        <translation>Den ausgewählten Text löschen</translation>
    </message>
    <message>
        <source>choose
font</source>
        <translation>Schrift
wählen</translation>
    </message>
    <message>
        <source>choose the font</source>
        <translation>Die Schrift wählen</translation>
    </message>
    <message>
        <source>choose fontcolor</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>choose the colour of the text</source>
        <translation>Die Farbe des Textes wählen</translation>
    </message>
    <message>
        <source>load and insert image</source>
        <translation>Foto einfügen</translation>
    </message>
    <message>
        <source>paste from
clipboard</source>
        <translation>Aus Zwischen-
ablage einfügen</translation>
    </message>
    <message>
        <source>paste a picture from the clipboard</source>
        <translation>Ein Foto aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>delete image</source>
        <translation>Foto
löschen</translation>
    </message>
    <message>
        <source>delete the selected image</source>
        <translation>Das ausgewählte Foto löschen</translation>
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
        <translation>Li</translation>
    </message>
    <message>
        <source>Ri</source>
        <translation>Re</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Ob</translation>
    </message>
    <message>
        <source>Bo</source>
        <translation>Un</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>previous step</source>
        <translation>Vorheriger Schritt</translation>
    </message>
    <message>
        <source>continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>next step</source>
        <translation>Nächster Schritt</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>quit printwizzard</source>
        <translation>Den Druckassistenten beenden</translation>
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
        <translation>Ganze Seite</translation>
    </message>
    <message>
        <source>play sound</source>
        <translation>Ton abspielen</translation>
    </message>
    <message>
        <source>save as
image</source>
        <translation>Als Bild
speichern</translation>
    </message>
    <message>
        <source>save your design as a picture file</source>
        <translation>Ihren Entwurf als Bilddatei speichern</translation>
    </message>
    <message>
        <source>send design
by e-mail</source>
        <translation>Entwurf per
E-Mail senden</translation>
    </message>
    <message>
        <source>send your design as a picture by e-mail</source>
        <translation>Ihren Entwurf als Bild per E-Mail senden</translation>
    </message>
    <message>
        <source>Calibrate
Printer</source>
        <translation>Drucker
kalibrieren</translation>
    </message>
    <message>
        <source>Calibrate Printer</source>
        <translation>Den Drucker kalibrieren</translation>
    </message>
    <message>
        <source>adjust
printer</source>
        <translation>Drucker-
einstellungen</translation>
    </message>
    <message>
        <source>adjust your printer</source>
        <translation>Ihren Drucker wählen und einrichten</translation>
    </message>
    <message>
        <source>start
printing</source>
        <translation>Drucken
starten</translation>
    </message>
    <message>
        <source>Click here to print your layout.</source>
        <translation>Ihren Entwurf drucken</translation>
    </message>
    <message>
        <source>Centre horizontally</source>
        <translation>Waagerecht zentrieren</translation>
    </message>
    <message>
        <source>Centre vertically</source>
        <translation>Senkrecht zentrieren</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Links ausrichten</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Rechts ausrichten</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>Oben ausrichten</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>Unten ausrichten</translation>
    </message>
    <message>
        <source>save
design</source>
        <translation>Entwurf
speichern</translation>
    </message>
    <message>
        <source>save your design to use it again later</source>
        <translation>Entwurf speichern, um ihn später wieder zu verwenden</translation>
    </message>
    <message>
        <source>save design
as…</source>
        <translation>Entwurf
speichern unter…</translation>
    </message>
    <message>
        <source>save your design under a new name</source>
        <translation>Entwurf unter einem neuen Namen speichern</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>rotate 90°</source>
        <translation>Um 90° drehen</translation>
    </message>
    <message>
        <source>mirror horizontally</source>
        <translation>Waagerecht spiegeln</translation>
    </message>
    <message>
        <source>mirror vertically</source>
        <translation>Senkrecht spiegeln</translation>
    </message>
    <message>
        <source>adjust left</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>adjust right</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>edit text</source>
        <translation>Text bearbeiten</translation>
    </message>
    <message>
        <source>delete text</source>
        <translation>Text löschen</translation>
    </message>
    <message>
        <source>properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>send to back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>bring to front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>paste from clipboard</source>
        <translation>Aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>delete image</source>
        <translation>Foto löschen</translation>
    </message>
    <message>
        <source>rotate by 90°</source>
        <translation>Um 90° drehen</translation>
    </message>
    <message>
        <source>delete calender</source>
        <translation>Kalender löschen</translation>
    </message>
    <message>
        <source>calender properties</source>
        <translation>Kalendereigenschaften</translation>
    </message>
    <message>
        <source>send back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>send to front</source>
        <translation>In den Vordergrund</translation>
    </message>
</context>
<context>
    <name>DeleteDialog</name>
    <message>
        <source>Löschen von temporären Internetdateien</source>
        <translation>Temporäre Internetdateien löschen</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Favorites</name>
    <message>
        <source>Zu Favoriten hinzufügen</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Favoriten verwalten</source>
        <translation>Favoriten verwalten</translation>
    </message>
</context>
<context>
    <name>MessageCatalogue</name>
    <message>
        <source>Please insert a diskette in drive A:.</source>
        <translation>Bitte legen Sie eine Diskette in Laufwerk A: ein.</translation>
    </message>
    <message>
        <source>Please insert a CD-Rom into the CD-Rom drive.</source>
        <translation>Bitte legen Sie eine CD in das CD-Laufwerk ein.</translation>
    </message>
    <message>
        <source>Please insert a memorycard.</source>
        <translation>Bitte stecken Sie eine Speicherkarte ein.</translation>
    </message>
    <message>
        <source>Error reading from the diskdrive. Please check, if the diskette has been inserted correctly.</source>
        <translation>Die Diskette konnte nicht gelesen werden. Bitte prüfen Sie, ob sie richtig eingelegt ist.</translation>
    </message>
    <message>
        <source>Error reading from the cd-romdrive. Please check, if the CD-Rom has been inserted correctly.</source>
        <translation>Die CD konnte nicht gelesen werden. Bitte prüfen Sie, ob sie richtig eingelegt ist.</translation>
    </message>
    <message>
        <source>Error reading the memorycard. Please check, if the card has been inserted correctly.</source>
        <translation>Die Speicherkarte konnte nicht gelesen werden. Bitte prüfen Sie, ob sie richtig eingesteckt ist.</translation>
    </message>
    <message>
        <source>No CD-Rom device found. The function cannot be used.</source>
        <translation>Es wurde kein CD-Laufwerk gefunden. Diese Funktion kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>No device for memorycards found. The function cannot be used.</source>
        <translation>Es wurde kein Speicherkartenleser gefunden. Diese Funktion kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>There is no scannerdriver installed. The function cannot be used.</source>
        <translation>Es ist kein Scannertreiber installiert. Diese Funktion kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>No driver for digitalcameras installed. The function cannot be used.</source>
        <translation>Es ist kein Treiber für Digitalkameras installiert. Diese Funktion kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>Switch on the scanner and put the image on the scanner.</source>
        <translation>Schalten Sie den Scanner ein und legen Sie das Bild auf.</translation>
    </message>
    <message>
        <source>Connect your camera to the PC and switch it on. Enable the transfermode of your camera.
</source>
        <translation>Schließen Sie Ihre Kamera an den Computer an und schalten Sie sie ein. Stellen Sie die Kamera dann auf den Übertragungsmodus.</translation>
    </message>
    <message>
        <source>Cannot establish a connection to the scanner. Please check if it is switch on and connected to your PC.</source>
        <translation>Der Scanner ist nicht erreichbar. Bitte prüfen Sie, ob er eingeschaltet und mit Ihrem Computer verbunden ist.</translation>
    </message>
    <message>
        <source>Cannot establish a connection to your camera. Please check if it is switched on and connected to your PC.</source>
        <translation>Die Kamera ist nicht erreichbar. Bitte prüfen Sie, ob sie eingeschaltet und mit Ihrem Computer verbunden ist.</translation>
    </message>
    <message>
        <source>Are you shure you want to quit ?</source>
        <translation>Möchten Sie das Programm wirklich beenden?</translation>
    </message>
    <message>
        <source>vesko&apos;s lumetrion does not run with a resolution of less than 800x600 pixels. Please change the displaysettings of your PC.</source>
        <translation>vesko&apos;s lumetrion benötigt eine Bildschirmauflösung von mindestens 800 × 600 Pixeln. Bitte ändern Sie die Anzeigeeinstellungen Ihres Computers.</translation>
    </message>
    <message>
        <source>Select an image with the left mousebutton. To select several images, press also the button Strg on your keyboard.</source>
        <translation>Wählen Sie ein Bild mit der linken Maustaste aus. Um mehrere Bilder auszuwählen, halten Sie zusätzlich die Strg-Taste gedrückt.</translation>
    </message>
    <message>
        <source>Please define the basepoint first, this function cannot work without a basepoint.</source>
        <translation>Bitte legen Sie zuerst den Bezugspunkt fest; diese Funktion benötigt ihn.</translation>
    </message>
    <message>
        <source>Are you shure, that you want to delete the selected image(s) ?</source>
        <translation>Möchten Sie die ausgewählten Bilder wirklich löschen?</translation>
    </message>
    <message>
        <source>No image can be deleted, because
you did not select any image.
Please select the images that you want tp delete by using the left mousebutton.</source>
        <translation>Es kann kein Bild gelöscht werden,
weil kein Bild ausgewählt ist.
Bitte wählen Sie die zu löschenden Bilder mit der linken Maustaste aus.</translation>
    </message>
    <message>
        <source>You did not select a file.
Please select a file first.</source>
        <translation>Es ist keine Datei ausgewählt.
Bitte wählen Sie zuerst eine Datei aus.</translation>
    </message>
    <message>
        <source>The slideshow has finished.
Do you want to start it again ?</source>
        <translation>Die Diashow ist zu Ende.
Möchten Sie sie noch einmal starten?</translation>
    </message>
    <message>
        <source>You have made changes to the image.
Do you want to save it ?</source>
        <translation>Sie haben das Bild geändert.
Möchten Sie es speichern?</translation>
    </message>
    <message>
        <source>No image is currently loaded.
Please load an image first.</source>
        <translation>Es ist kein Bild geladen.
Bitte laden Sie zuerst ein Bild.</translation>
    </message>
    <message>
        <source>Printing error.
Check yur printer please.</source>
        <translation>Beim Drucken ist ein Fehler aufgetreten.
Bitte prüfen Sie Ihren Drucker.</translation>
    </message>
    <message>
        <source>No images are currently loaed.
We cannot save anything.</source>
        <translation>Es sind keine Bilder geladen.
Es gibt nichts zu speichern.</translation>
    </message>
    <message>
        <source>vesko&apos;s lumetrion needs a colodepth of at least 16 Bit (high color).
Please change the colordepth of your displaysettings to a higher value.</source>
        <translation>vesko&apos;s lumetrion benötigt eine Farbtiefe von mindestens 16 Bit (High Color).
Bitte erhöhen Sie die Farbtiefe in den Anzeigeeinstellungen.</translation>
    </message>
    <message>
        <source>Error when loading a file.
The process will be cancelled.</source>
        <translation>Eine Datei konnte nicht geladen werden.
Der Vorgang wird abgebrochen.</translation>
    </message>
    <message>
        <source>The password is wrong.
The image cannot be opened.
Do You want to enter the password again ?</source>
        <translation>Das Passwort ist falsch.
Das Bild kann nicht geöffnet werden.
Möchten Sie das Passwort noch einmal eingeben?</translation>
    </message>
    <message>
        <source>Error creating a MP3 decoder !</source>
        <translation>Der MP3-Decoder konnte nicht erzeugt werden.</translation>
    </message>
    <message>
        <source>Error openeing the MP3-outputchannel !</source>
        <translation>Der MP3-Ausgabekanal konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Error creating the inputobject for MP3 !</source>
        <translation>Die MP3-Eingabe konnte nicht erzeugt werden.</translation>
    </message>
    <message>
        <source>Error : cannot open inputchannel.</source>
        <translation>Der Eingabekanal kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>You have made changes to the slideshow.
Do you want to save yur changes ?</source>
        <translation>Sie haben die Diashow geändert.
Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>This file has been already loaded.</source>
        <translation>Diese Datei ist bereits geladen.</translation>
    </message>
    <message>
        <source>Load a slideshow first.</source>
        <translation>Bitte laden Sie zuerst eine Diashow.</translation>
    </message>
    <message>
        <source>Wrong fileformat or wrong filename !</source>
        <translation>Falsches Dateiformat oder falscher Dateiname.</translation>
    </message>
    <message>
        <source>You have made changes to the current image.
Do you want to save it ?</source>
        <translation>Sie haben das aktuelle Bild geändert.
Möchten Sie es speichern?</translation>
    </message>
    <message>
        <source>File cannot be created !</source>
        <translation>Die Datei kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>You did not enter a subject !
Shall the e-mail be send anyway ?</source>
        <translation>Sie haben keinen Betreff eingegeben.
Soll die E-Mail trotzdem gesendet werden?</translation>
    </message>
    <message>
        <source>Attention: You did not enter a recipent !</source>
        <translation>Achtung: Sie haben keinen Empfänger eingegeben.</translation>
    </message>
    <message>
        <source>Error sending the e-mail.</source>
        <translation>Die E-Mail konnte nicht gesendet werden.</translation>
    </message>
    <message>
        <source>Error sending number:</source>
        <translation>Fehler beim Senden, Nummer:</translation>
    </message>
    <message>
        <source>Do you want to save your text to the image ?</source>
        <translation>Möchten Sie Ihren Text im Bild speichern?</translation>
    </message>
    <message>
        <source>The folder bin\tmp cannot be found or created !</source>
        <translation>Der Ordner bin\tmp kann nicht gefunden oder angelegt werden.</translation>
    </message>
    <message>
        <source>The folder Emaildata cannot be found or created!</source>
        <translation>Der Ordner Emaildata kann nicht gefunden oder angelegt werden.</translation>
    </message>
    <message>
        <source>No printer installed.
Printing functions cannot be used !</source>
        <translation>Es ist kein Drucker eingerichtet.
Drucken ist nicht möglich.</translation>
    </message>
    <message>
        <source>The angle is out of range. The allowed range is fomr -20° to 20 ° from the horizontal or vertical axes.</source>
        <translation>Der Winkel liegt außerhalb des Bereichs. Erlaubt sind -20° bis 20° zur waagerechten oder senkrechten Achse.</translation>
    </message>
    <message>
        <source>There is nothing in the clipboard.</source>
        <translation>Die Zwischenablage ist leer.</translation>
    </message>
    <message>
        <source>Deleting temporary file has been finished.</source>
        <translation>Die temporären Dateien wurden gelöscht.</translation>
    </message>
    <message>
        <source>You have made changes to the printlayout.
Do you want to save your changes ?</source>
        <translation>Sie haben den Entwurf geändert.
Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>The printlyouot is empty. It cannot be saved. Enter at least one text or one image.</source>
        <translation>Der Entwurf ist leer und kann nicht gespeichert werden. Fügen Sie mindestens einen Text oder ein Bild ein.</translation>
    </message>
    <message>
        <source>This folder does not contain printlayouts. The folder cannot be changed.</source>
        <translation>Dieser Ordner enthält keine Entwürfe. Der Ordner kann nicht gewechselt werden.</translation>
    </message>
    <message>
        <source>This functino foes not work on encrypted images.</source>
        <translation>Diese Funktion ist bei verschlüsselten Bildern nicht möglich.</translation>
    </message>
    <message>
        <source>The selelected adresses will be deleted. Are you shure ?</source>
        <translation>Die ausgewählten Adressen werden gelöscht. Sind Sie sicher?</translation>
    </message>
    <message>
        <source>The mainmemory is full.
We cannot load more images.</source>
        <translation>Der Arbeitsspeicher ist voll.
Es können keine weiteren Bilder geladen werden.</translation>
    </message>
    <message>
        <source>The mainmemory </source>
        <translation>Der Arbeitsspeicher </translation>
    </message>
    <message>
        <source>The mainmemory is full.
All other images will be stored on the harddisk, but not loaded to memory.</source>
        <translation>Der Arbeitsspeicher ist voll.
Alle weiteren Bilder bleiben auf der Festplatte und werden nicht in den Speicher geladen.</translation>
    </message>
    <message>
        <source>No CD-Recorder device found.</source>
        <translation>Es wurde kein CD-Brenner gefunden.</translation>
    </message>
    <message>
        <source>Your CD-recorder does not support CD-RWs.</source>
        <translation>Ihr CD-Brenner unterstützt keine wiederbeschreibbaren CDs.</translation>
    </message>
    <message>
        <source>Warning:
All data on the CD will be destroyed.
Are you shure ?</source>
        <translation>Achtung:
Alle Daten auf der CD werden gelöscht.
Sind Sie sicher?</translation>
    </message>
    <message>
        <source>The CD has been erased !</source>
        <translation>Die CD wurde gelöscht.</translation>
    </message>
    <message>
        <source>No text or image is currently selected.
Please select an image or text first.</source>
        <translation>Es ist kein Text und kein Bild ausgewählt.
Bitte wählen Sie zuerst ein Bild oder einen Text aus.</translation>
    </message>
    <message>
        <source>The recording has been finished successfully.</source>
        <translation>Die CD wurde erfolgreich gebrannt.</translation>
    </message>
    <message>
        <source>GIF-File could not be converted</source>
        <translation>Die GIF-Datei konnte nicht umgewandelt werden.</translation>
    </message>
    <message>
        <source>TIF-File could not be converted.</source>
        <translation>Die TIFF-Datei konnte nicht umgewandelt werden.</translation>
    </message>
    <message>
        <source>Please select only one image !</source>
        <translation>Bitte wählen Sie nur ein Bild aus.</translation>
    </message>
    <message>
        <source>An e-mail is currently being send.<byte value="xd"/>
 Please wait until this process has been finished.</source>
        <translation>Gerade wird eine E-Mail gesendet.
Bitte warten Sie, bis sie gesendet ist.</translation>
    </message>
    <message>
        <source>Currently e-mails are downloaded from the server.<byte value="xd"/>
 Please wait until this process has been finished.</source>
        <translation>Gerade werden E-Mails vom Server abgerufen.
Bitte warten Sie, bis der Abruf beendet ist.</translation>
    </message>
    <message>
        <source>Downloading is in progress. Do you want to quit ?</source>
        <translation>Gerade läuft ein Download. Möchten Sie das Programm beenden?</translation>
    </message>
    <message>
        <source>Currently an e-mail is sent ! Do you really want to quit ?</source>
        <translation>Gerade wird eine E-Mail gesendet. Möchten Sie das Programm wirklich beenden?</translation>
    </message>
    <message>
        <source>You haven&apos;t configured your internetconnection yet.<byte value="xd"/>
Please click on the menu options and the on account.</source>
        <translation>Ihre Internetverbindung ist noch nicht eingerichtet.
Bitte öffnen Sie Optionen und dann Konto.</translation>
    </message>
    <message>
        <source>An error occurred when sending the e-mail.</source>
        <translation>Beim Senden der E-Mail ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An error occurred during download operation.</source>
        <translation>Beim Herunterladen ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>This function has not been released yet.</source>
        <translation>Diese Funktion ist noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>You did not enter a recipent.</source>
        <translation>Sie haben keinen Empfänger eingegeben.</translation>
    </message>
    <message>
        <source>You did not enter a subject.</source>
        <translation>Sie haben keinen Betreff eingegeben.</translation>
    </message>
    <message>
        <source>Select the files first, that you want to save.</source>
        <translation>Bitte wählen Sie zuerst die Dateien aus, die Sie speichern möchten.</translation>
    </message>
    <message>
        <source>The existing file is writeprotected !<byte value="xd"/>
Please save the attachment to another directory<byte value="xd"/>
or use a different name.</source>
        <translation>Die vorhandene Datei ist schreibgeschützt.
Bitte speichern Sie den Anhang in einem anderen Ordner
oder unter einem anderen Namen.</translation>
    </message>
    <message>
        <source>This file may contain viruses.<byte value="xd"/>
 Open anyway ?</source>
        <translation>Diese Datei kann Viren enthalten.
Trotzdem öffnen?</translation>
    </message>
    <message>
        <source>Cannot access file.</source>
        <translation>Auf die Datei kann nicht zugegriffen werden.</translation>
    </message>
    <message>
        <source>Cannot calculate filesize.</source>
        <translation>Die Dateigröße kann nicht ermittelt werden.</translation>
    </message>
    <message>
        <source>Error when loading the image.</source>
        <translation>Das Bild konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Caluclation cannot be done, because temp-path is not available.</source>
        <translation>Die Berechnung ist nicht möglich, weil der temporäre Ordner nicht verfügbar ist.</translation>
    </message>
    <message>
        <source>Error searching internet-connections.</source>
        <translation>Die Internetverbindungen konnten nicht gesucht werden.</translation>
    </message>
    <message>
        <source>Select an address from the list first.</source>
        <translation>Bitte wählen Sie zuerst eine Adresse aus der Liste aus.</translation>
    </message>
    <message>
        <source>This address already exists.</source>
        <translation>Diese Adresse ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>You did not enter a name or prename.<byte value="xd"/>
Please enter a name or press &quot;discard changes&quot;.</source>
        <translation>Sie haben keinen Namen oder Vornamen eingegeben.
Bitte geben Sie einen Namen ein oder klicken Sie auf „Änderungen verwerfen“.</translation>
    </message>
    <message>
        <source>Beim Laden des Videos ist ein Fehler aufgetreten.
Das Video kann nicht angezeigt werden.</source>
        <translation>Beim Laden des Videos ist ein Fehler aufgetreten.
Das Video kann nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>Calculation finished.</source>
        <translation>Die Berechnung ist abgeschlossen.</translation>
    </message>
    <message>
        <source>Your printer has still not been calibrated. Do you still want to print ?</source>
        <translation>Ihr Drucker ist noch nicht kalibriert. Möchten Sie trotzdem drucken?</translation>
    </message>
    <message>
        <source>Sind Sie sicher, dass Sie alle
Bilder aus der Bestellliste entfernen möchten ?</source>
        <translation>Sind Sie sicher, dass Sie alle
Bilder aus der Bestellliste entfernen möchten?</translation>
    </message>
    <message>
        <source>Auf der Speicherkarte ist nicht genügend Platz. Bitte legen Sie eine Speicherkarte mit genügend Platz ein.</source>
        <translation>Auf der Speicherkarte ist nicht genügend Platz. Bitte legen Sie eine Speicherkarte mit genügend Platz ein.</translation>
    </message>
    <message>
        <source>Fehler beim Schreiben auf die Speicherkarte.</source>
        <translation>Fehler beim Schreiben auf die Speicherkarte.</translation>
    </message>
    <message>
        <source>Die Bestellung wurde erfolgreich gespeichert.</source>
        <translation>Die Bestellung wurde erfolgreich gespeichert.</translation>
    </message>
    <message>
        <source>Diese Funktion wird von Ihrem Fotofachhändler nicht unterstützt.</source>
        <translation>Diese Funktion wird von Ihrem Fotofachhändler nicht unterstützt.</translation>
    </message>
    <message>
        <source>Ihre Bestellung hat mehr als 2,5 MB Daten. Wir empfehlen die Bestellung lieber auf eine CD zu brennen.

Soll die Bestellung trotzdem per E-Mail erfolgen ?</source>
        <translation>Ihre Bestellung hat mehr als 2,5 MB Daten. Wir empfehlen, die Bestellung lieber auf eine CD zu brennen.

Soll die Bestellung trotzdem per E-Mail erfolgen?</translation>
    </message>
    <message>
        <source>Sie haben keine Bilder oder Videoclips ausgewählt.
Bitte wählen Sie mindestens ein Bild aus.</source>
        <translation>Sie haben keine Bilder oder Videoclips ausgewählt.
Bitte wählen Sie mindestens ein Bild aus.</translation>
    </message>
    <message>
        <source>Sie haben kein Bild markiert.
Bitte markieren Sie in der linken Liste zuerst ein Bild bevor Sie Bearbeitungsfunktionen anwenden.</source>
        <translation>Sie haben kein Bild markiert.
Bitte markieren Sie in der linken Liste zuerst ein Bild, bevor Sie Bearbeitungsfunktionen anwenden.</translation>
    </message>
    <message>
        <source>Es gibt keine Änderungen, die rückgängig gemacht werden können.</source>
        <translation>Es gibt keine Änderungen, die rückgängig gemacht werden können.</translation>
    </message>
    <message>
        <source>Sie haben das Bild bisher
nicht verändert.</source>
        <translation>Sie haben das Bild bisher
nicht verändert.</translation>
    </message>
    <message>
        <source>Sie haben noch keine Bilder markiert. Bitte klicken Sie die Bilder mit der linken Maustaste und gedrückter Strg-Taste an.</source>
        <translation>Sie haben noch keine Bilder markiert. Bitte klicken Sie die Bilder mit der linken Maustaste und gedrückter Strg-Taste an.</translation>
    </message>
    <message>
        <source>Es ist ein Problem beim CD-Brennen aufgetreten.
Als nächstes zeigen wir Ihnen Informationen zur Behebung von
CD-Brennproblemen an !</source>
        <translation>Es ist ein Problem beim CD-Brennen aufgetreten.
Als Nächstes zeigen wir Ihnen Informationen zur Behebung von
CD-Brennproblemen an.</translation>
    </message>
</context>
<context>
    <name>ObjectEdits</name>
    <message>
        <source>The text holds the character &quot;%1&quot;, which a design file cannot store. Please remove it or use another character.</source>
        <translation>Der Text enthält das Zeichen „%1“, das eine Entwurfsdatei nicht speichern kann. Bitte entfernen Sie es oder verwenden Sie ein anderes Zeichen.</translation>
    </message>
    <message>
        <source>The text is %1 characters long; a design file can store at most %2 characters (line breaks count as two).</source>
        <translation>Der Text ist %1 Zeichen lang; eine Entwurfsdatei kann höchstens %2 Zeichen speichern (Zeilenumbrüche zählen doppelt).</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>Windows Bitmap (*.BMP)</source>
        <translation>Windows-Bitmap (*.BMP)</translation>
    </message>
    <message>
        <source>JPEG-Datei (*.JPG)</source>
        <translation>JPEG-Bild (*.JPG)</translation>
    </message>
    <message>
        <source>TIFF-Format (*.TIF)</source>
        <translation>TIFF-Bild (*.TIF)</translation>
    </message>
    <message>
        <source>Portable Network Graphic (*.PNG)</source>
        <translation>PNG-Bild (*.PNG)</translation>
    </message>
    <message>
        <source>PCX ZSoft (*.PCX)</source>
        <translation>PCX-Bild (*.PCX)</translation>
    </message>
    <message>
        <source>IFF Interchange Format (*.IFF)</source>
        <translation>IFF-Bild (*.IFF)</translation>
    </message>
    <message>
        <source>JPEG2000 (*.J2K)</source>
        <translation>JPEG-2000-Bild (*.J2K)</translation>
    </message>
    <message>
        <source>Adobe Photoshop 3.0 (*.PSD)</source>
        <translation>Photoshop-Bild (*.PSD)</translation>
    </message>
</context>
<context>
    <name>PictureIntake</name>
    <message>
        <source>the picture is empty</source>
        <translation>das Bild ist leer</translation>
    </message>
    <message>
        <source>the clipboard holds no picture</source>
        <translation>die Zwischenablage enthält kein Bild</translation>
    </message>
    <message>
        <source>the clipboard picture cannot be read</source>
        <translation>das Bild der Zwischenablage kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the clipboard picture is too large</source>
        <translation>das Bild der Zwischenablage ist zu groß</translation>
    </message>
</context>
<context>
    <name>PrintComposer</name>
    <message>
        <source>low</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>high</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>excellent</source>
        <translation>sehr hoch</translation>
    </message>
</context>
<context>
    <name>PromoTexts</name>
    <message>
        <source>What to do:

Choose a category.

Click on the &quot;next&quot; button.

If you doubleclick one of the thumbnails, we switch to the next step automatically.</source>
        <translation>So geht es:

Wählen Sie eine Kategorie.

Klicken Sie auf „Weiter“.

Mit einem Doppelklick auf eine Kategorie geht es sofort zum nächsten Schritt.</translation>
    </message>
    <message>
        <source>What to do:

Choose a template.

Click on the &quot;next&quot; button.

If you doubleclick one of the thumbnails, we switch to the next step automatically.</source>
        <translation>So geht es:

Wählen Sie eine Vorlage.

Klicken Sie auf „Weiter“.

Mit einem Doppelklick auf eine Vorlage geht es sofort zum nächsten Schritt.</translation>
    </message>
    <message>
        <source>What to do:

Add new texts or change the texts of the template.

Doubleclick a text to edit it. Drag it to move it, drag its corners to change its size.</source>
        <translation>So geht es:

Fügen Sie neue Texte ein oder ändern Sie die Texte der Vorlage.

Doppelklicken Sie auf einen Text, um ihn zu bearbeiten. Ziehen Sie ihn, um ihn zu verschieben, und ziehen Sie an seinen Ecken, um seine Größe zu ändern.</translation>
    </message>
    <message>
        <source>What to do:

Add your photos to the design.

Click on &quot;load and insert image&quot; and choose a picture. Drag it to move it, drag its corners to change its size.</source>
        <translation>So geht es:

Fügen Sie Ihre Fotos in den Entwurf ein.

Klicken Sie auf „Foto einfügen“ und wählen Sie ein Foto. Ziehen Sie es, um es zu verschieben, und ziehen Sie an seinen Ecken, um seine Größe zu ändern.</translation>
    </message>
    <message>
        <source>What to do:

Save your design to use it again later, save it as a picture or send it by e-mail.

Click on the &quot;next&quot; button to print it.</source>
        <translation>So geht es:

Speichern Sie Ihren Entwurf, um ihn später wieder zu verwenden, speichern Sie ihn als Bild oder senden Sie ihn per E-Mail.

Klicken Sie auf „Weiter“, um ihn zu drucken.</translation>
    </message>
    <message>
        <source>Before printing the first time, please calibrate your printer. Print Calibration files for vertical and horizontal calibration.

Then choose the printer and click on &quot;start printing&quot;.</source>
        <translation>Bitte kalibrieren Sie Ihren Drucker, bevor Sie zum ersten Mal drucken: Drucken Sie die beiden Blätter für die senkrechte und die waagerechte Kalibrierung.

Wählen Sie dann den Drucker und klicken Sie auf „Drucken starten“.</translation>
    </message>
</context>
<context>
    <name>StepTable</name>
    <message>
        <source>choose topic</source>
        <translation>Kategorie wählen</translation>
    </message>
    <message>
        <source>1.Category</source>
        <translation>1. Kategorie</translation>
    </message>
    <message>
        <source>choose subject</source>
        <translation>Vorlage wählen</translation>
    </message>
    <message>
        <source>2.Select Template</source>
        <translation>2. Vorlage</translation>
    </message>
    <message>
        <source>add text</source>
        <translation>Text hinzufügen</translation>
    </message>
    <message>
        <source>3. Add text</source>
        <translation>3. Text</translation>
    </message>
    <message>
        <source>add images</source>
        <translation>Fotos hinzufügen</translation>
    </message>
    <message>
        <source>4. Add photos</source>
        <translation>4. Fotos</translation>
    </message>
    <message>
        <source>save / e-mail</source>
        <translation>Speichern oder per E-Mail senden</translation>
    </message>
    <message>
        <source>5.Save</source>
        <translation>5. Speichern</translation>
    </message>
    <message>
        <source>print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>6.Print</source>
        <translation>6. Drucken</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Print wizzard</source>
        <translation>Druckassistent</translation>
    </message>
</context>
<context>
    <name>Throbber</name>
    <message>
        <source>Ladeanzeige</source>
        <translation>Ladeanzeige</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>notices</name>
    <message>
        <source>There is nothing in the clipboard.</source>
        <translation>Die Zwischenablage ist leer.</translation>
    </message>
    <message>
        <source>No text or image is currently selected.
Please select an image or text first.</source>
        <translation>Es ist kein Text und kein Bild ausgewählt.
Bitte wählen Sie zuerst ein Bild oder einen Text aus.</translation>
    </message>
</context>
<context>
    <name>qvhues::HueWheel</name>
    <message>
        <source>Hue, saturation and brightness</source>
        <translation>Farbton, Sättigung und Helligkeit</translation>
    </message>
    <message>
        <source>Left and right turn the hue, up and down change the saturation, Page Up and Page Down the brightness</source>
        <translation>Links und rechts drehen den Farbton, auf und ab ändern die Sättigung, Bild auf und Bild ab die Helligkeit</translation>
    </message>
</context>
<context>
    <name>qvhues::RgbCube</name>
    <message>
        <source>RGB cube</source>
        <translation>RGB-Würfel</translation>
    </message>
    <message>
        <source>R, G and B choose the component; the arrow keys raise or lower it</source>
        <translation>R, G und B wählen den Anteil; die Pfeiltasten erhöhen oder verringern ihn</translation>
    </message>
</context>
<context>
    <name>qvpress</name>
    <message>
        <source>The printer is calibrated with
Value1=%.1f and Value2=%.1f</source>
        <translation>Der Drucker ist kalibriert mit
Wert 1 = %.1f und Wert 2 = %.1f</translation>
    </message>
    <message>
        <source>The printer has not been calibrated yet.</source>
        <translation>Der Drucker ist noch nicht kalibriert.</translation>
    </message>
    <message>
        <source>Calibration sheet A4<byte value="xd"/>
Portrait</source>
        <translation>Kalibrierungsblatt A4
Hochformat</translation>
    </message>
    <message>
        <source>Value 2 (vertical)</source>
        <translation>Wert 2 (senkrecht)</translation>
    </message>
    <message>
        <source>Value 1 (horizontal)</source>
        <translation>Wert 1 (waagerecht)</translation>
    </message>
    <message>
        <source>Please follow the subsequent steps to optimize<byte value="xd"/>
printing positions with lumetrion.<byte value="xd"/>
<byte value="xd"/>
Step 1. Look at the sheet in portrait orienation,<byte value="xd"/>
then fold it in the center from bottom to top.</source>
        <translation>Bitte folgen Sie diesen Schritten, um die
Druckpositionen von lumetrion anzupassen.

Schritt 1: Halten Sie das Blatt im Hochformat
und falten Sie es in der Mitte von unten nach oben.</translation>
    </message>
    <message>
        <source>Step 2: Determine the position of the kink on the vertical scale.</source>
        <translation>Schritt 2: Lesen Sie die Lage des Knicks an der senkrechten Skala ab.</translation>
    </message>
    <message>
        <source>Step 3: Enter the value into the input control 2 (on the right)<byte value="xd"/>
of the calibration dialog.</source>
        <translation>Schritt 3: Tragen Sie den Wert in Feld 2 (rechts)
des Kalibrierungsdialogs ein.</translation>
    </message>
    <message>
        <source>Step 4: Look at the sheet in landscape orientation<byte value="xd"/>
and fold it in the center from left to right.</source>
        <translation>Schritt 4: Halten Sie das Blatt im Querformat
und falten Sie es in der Mitte von links nach rechts.</translation>
    </message>
    <message>
        <source>Step 5: Determine the position of the kink on the horizontal scale.</source>
        <translation>Schritt 5: Lesen Sie die Lage des Knicks an der waagerechten Skala ab.</translation>
    </message>
    <message>
        <source>Step 6: Enter the value into the input control 1<byte value="xd"/>
(on the left) in the calibration dialog.</source>
        <translation>Schritt 6: Tragen Sie den Wert in Feld 1
(links) des Kalibrierungsdialogs ein.</translation>
    </message>
    <message>
        <source>Calibration sheet A4<byte value="xd"/>
Landscape</source>
        <translation>Kalibrierungsblatt A4
Querformat</translation>
    </message>
    <message>
        <source>Please follow the subsequent steps to optimize<byte value="xd"/>
printing positions with lumetrion.<byte value="xd"/>
<byte value="xd"/>
Step 1. Look at the sheet in landscape orienation,<byte value="xd"/>
then fold it in the center from bottom to top.</source>
        <translation>Bitte folgen Sie diesen Schritten, um die
Druckpositionen von lumetrion anzupassen.

Schritt 1: Halten Sie das Blatt im Querformat
und falten Sie es in der Mitte von unten nach oben.</translation>
    </message>
    <message>
        <source>Step 3: Enter the value into the input control 1 (on the left) of the calibration dialog.</source>
        <translation>Schritt 3: Tragen Sie den Wert in Feld 1 (links) des Kalibrierungsdialogs ein.</translation>
    </message>
    <message>
        <source>Step 4: Look at the sheet in landscape orientation<byte value="xd"/>
and fold in in the center from 
bottom to top.</source>
        <translation>Schritt 4: Halten Sie das Blatt im Querformat
und falten Sie es in der Mitte von unten nach oben.</translation>
    </message>
    <message>
        <source>Step 6: Enter the value into the inputcontrol 2<byte value="xd"/>
(on the right) in the calibration dialog.</source>
        <translation>Schritt 6: Tragen Sie den Wert in Feld 2
(rechts) des Kalibrierungsdialogs ein.</translation>
    </message>
    <message>
        <source>Do you want to reset the calibration ?</source>
        <translation>Möchten Sie die Kalibrierung zurücksetzen?</translation>
    </message>
</context>
<context>
    <name>qvpromobar::PromoBarWidget</name>
    <message>
        <source>The sponsor&apos;s video cannot be played here.</source>
        <translation>Das Video des Sponsors kann hier nicht abgespielt werden.</translation>
    </message>
    <message>
        <source>Ideen für Karten &amp; Etiketten</source>
        <translation>Ideen für Karten &amp; Etiketten</translation>
    </message>
    <message>
        <source>Vesko&apos;s Lumetrion Sponsoren Video</source>
        <translation>Sponsorenvideo von vesko&apos;s lumetrion</translation>
    </message>
</context>
<context>
    <name>qvpromoimages</name>
    <message>
        <source>The picture container is too short (%1 bytes) to hold its directory.</source>
        <translation>Der Bildbehälter ist zu kurz (%1 Bytes) für sein Verzeichnis.</translation>
    </message>
    <message>
        <source>The picture container cannot be read.</source>
        <translation>Der Bildbehälter kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The picture container names %1 pictures; it can hold at most 100.</source>
        <translation>Der Bildbehälter nennt %1 Bilder; er kann höchstens 100 enthalten.</translation>
    </message>
    <message>
        <source>Picture %1 of the container lies outside the file.</source>
        <translation>Bild %1 des Behälters liegt außerhalb der Datei.</translation>
    </message>
    <message>
        <source>The picture container ends early.</source>
        <translation>Der Bildbehälter endet zu früh.</translation>
    </message>
    <message>
        <source>Picture %1 of the container is damaged (its length does not match the directory).</source>
        <translation>Bild %1 des Behälters ist beschädigt (seine Länge passt nicht zum Verzeichnis).</translation>
    </message>
</context>
<context>
    <name>qvpromoimages::PromoContainer</name>
    <message>
        <source>The picture container holds no pictures.</source>
        <translation>Der Bildbehälter enthält keine Bilder.</translation>
    </message>
    <message>
        <source>Picture %1 of the container cannot be decoded.</source>
        <translation>Bild %1 des Behälters kann nicht entschlüsselt werden.</translation>
    </message>
    <message>
        <source>The picture container &quot;%1&quot; cannot be opened: %2</source>
        <translation>Der Bildbehälter „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>A picture container holds at most 100 pictures.</source>
        <translation>Ein Bildbehälter enthält höchstens 100 Bilder.</translation>
    </message>
    <message>
        <source>The picture container &quot;%1&quot; cannot be written: %2</source>
        <translation>Der Bildbehälter „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>qvvideoplayer::PlayerWindow</name>
    <message>
        <source>Das Video kann nicht abgespielt werden: %1</source>
        <translation>Das Video kann nicht abgespielt werden: %1</translation>
    </message>
</context>
</TS>
