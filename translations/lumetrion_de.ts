<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AddressList</name>
    <message>
        <source>cannot open the address list &apos;%1&apos;: %2</source>
        <translation>Die Adressliste „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>Es ist ein Ordner</translation>
    </message>
    <message>
        <source>the address list &apos;%1&apos; is larger than %2 MiB</source>
        <translation>Die Adressliste „%1“ ist größer als %2 MiB</translation>
    </message>
    <message>
        <source>the address list &apos;%1&apos; has no field names</source>
        <translation>Die Adressliste „%1“ hat keine Feldnamen</translation>
    </message>
    <message>
        <source>line %1: a quote is not closed; the record is skipped</source>
        <translation>Zeile %1: Ein Anführungszeichen ist nicht geschlossen; der Datensatz wird übersprungen</translation>
    </message>
    <message>
        <source>line %1: %2 of %3 fields; the record is skipped</source>
        <translation>Zeile %1: %2 von %3 Feldern; der Datensatz wird übersprungen</translation>
    </message>
    <message>
        <source>address labels need a template made for a label sheet</source>
        <translation>Adressetiketten brauchen eine Vorlage für einen Etikettenbogen</translation>
    </message>
    <message>
        <source>the address list has no record</source>
        <translation>Die Adressliste enthält keinen Datensatz</translation>
    </message>
    <message>
        <source>the print job failed</source>
        <translation>Der Druckauftrag ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>line %1: a card is not ended; it is skipped</source>
        <translation>Zeile %1: Eine Karte ist nicht abgeschlossen; sie wird übersprungen</translation>
    </message>
</context>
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
    <name>AtomicFile</name>
    <message>
        <source>the file could not be written completely</source>
        <translation>die Datei konnte nicht vollständig geschrieben werden</translation>
    </message>
    <message>
        <source>the file can only be opened once, for writing</source>
        <translation>die Datei kann nur einmal zum Schreiben geöffnet werden</translation>
    </message>
    <message>
        <source>the file is not open for writing</source>
        <translation>die Datei ist nicht zum Schreiben geöffnet</translation>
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
    <name>CAddressLabels</name>
    <message>
        <source>print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Choose an address list</source>
        <translation>Adressliste wählen</translation>
    </message>
    <message>
        <source>Address lists (*.csv *.txt *.tsv *.vcf *.vcard);;All files (*)</source>
        <translation>Adresslisten (*.csv *.txt *.tsv *.vcf *.vcard);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The address list holds no address.</source>
        <translation>Die Adressliste enthält keine Adresse.</translation>
    </message>
    <message>
        <source>Address labels need a template made for a label sheet. Choose &quot;no list&quot; to print the page as it is.</source>
        <translation>Adressetiketten brauchen eine Vorlage für einen Etikettenbogen. Wählen Sie „keine Liste“, um die Seite so zu drucken, wie sie ist.</translation>
    </message>
</context>
<context>
    <name>CAddressListDialog</name>
    <message>
        <source>Address list</source>
        <translation>Adressliste</translation>
    </message>
    <message>
        <source>vCard, %1</source>
        <translation>vCard, %1</translation>
    </message>
    <message>
        <source>%1, fields separated by &quot;%2&quot;</source>
        <translation>%1, Felder getrennt durch „%2“</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;%2 addresses (%3)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;%2 Adressen (%3)</translation>
    </message>
    <message>
        <source>Left out:
</source>
        <translation>Ausgelassen:
</translation>
    </message>
    <message>
        <source>
… and %1 more</source>
        <translation>
… und %1 weitere</translation>
    </message>
    <message>
        <source>First addresses of the list</source>
        <translation>Die ersten Adressen der Liste</translation>
    </message>
    <message>
        <source>Use list</source>
        <translation>Liste verwenden</translation>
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
    <message>
        <source>Mo  Di</source>
        <translation>Mo  Di</translation>
    </message>
    <message>
        <source>Montag</source>
        <translation>Montag</translation>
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
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Greyscale</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>Emboss</source>
        <translation>Prägung</translation>
    </message>
    <message>
        <source>Oil painting</source>
        <translation>Ölgemälde</translation>
    </message>
    <message>
        <source>Mosaic</source>
        <translation>Mosaik</translation>
    </message>
    <message>
        <source>Posterize</source>
        <translation>Tontrennung</translation>
    </message>
    <message>
        <source>Solarize</source>
        <translation>Solarisation</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>Soften</source>
        <translation>Weichzeichnen</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Unschärfe</translation>
    </message>
    <message>
        <source>Motion blur</source>
        <translation>Bewegungsunschärfe</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Colourise</source>
        <translation>Einfärben</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Rauschen</translation>
    </message>
    <message>
        <source>Pencil sketch</source>
        <translation>Bleistiftskizze</translation>
    </message>
    <message>
        <source>Charcoal</source>
        <translation>Kohlezeichnung</translation>
    </message>
    <message>
        <source>Watercolour</source>
        <translation>Aquarell</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Verpixeln</translation>
    </message>
    <message>
        <source>Edge detect</source>
        <translation>Kanten finden</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Wellen</translation>
    </message>
    <message>
        <source>Swirl</source>
        <translation>Strudel</translation>
    </message>
    <message>
        <source>Fish eye</source>
        <translation>Fischauge</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Zylinder</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>Old photo</source>
        <translation>Altes Foto</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Vignette</translation>
    </message>
    <message>
        <source>Rectangle 1:1</source>
        <translation>Rechteck 1:1</translation>
    </message>
    <message>
        <source>Rectangle 4:3</source>
        <translation>Rechteck 4:3</translation>
    </message>
    <message>
        <source>Rectangle 3:4</source>
        <translation>Rechteck 3:4</translation>
    </message>
    <message>
        <source>Rectangle 3:2</source>
        <translation>Rechteck 3:2</translation>
    </message>
    <message>
        <source>Rectangle 2:3</source>
        <translation>Rechteck 2:3</translation>
    </message>
    <message>
        <source>Rectangle 16:9</source>
        <translation>Rechteck 16:9</translation>
    </message>
    <message>
        <source>Rectangle 9:16</source>
        <translation>Rechteck 9:16</translation>
    </message>
    <message>
        <source>Rectangle, free</source>
        <translation>Rechteck, frei</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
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
        <translation>Ellipse, frei</translation>
    </message>
    <message>
        <source>Rounded rectangle 1:1</source>
        <translation>Abgerundetes Rechteck 1:1</translation>
    </message>
    <message>
        <source>Rounded rectangle 4:3</source>
        <translation>Abgerundetes Rechteck 4:3</translation>
    </message>
    <message>
        <source>Rounded rectangle 3:4</source>
        <translation>Abgerundetes Rechteck 3:4</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Stern</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Raute</translation>
    </message>
    <message>
        <source>Passport photo 35 × 45 mm</source>
        <translation>Passfoto 35 × 45 mm</translation>
    </message>
    <message>
        <source>Photo 10 × 15 cm</source>
        <translation>Foto 10 × 15 cm</translation>
    </message>
    <message>
        <source>top left</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>top centre</source>
        <translation>Oben mittig</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>middle left</source>
        <translation>Mitte links</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>middle right</source>
        <translation>Mitte rechts</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>bottom centre</source>
        <translation>Unten mittig</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>no frame</source>
        <translation>Kein Rahmen</translation>
    </message>
    <message>
        <source>thin line</source>
        <translation>Dünne Linie</translation>
    </message>
    <message>
        <source>double line</source>
        <translation>Doppelte Linie</translation>
    </message>
    <message>
        <source>shadow</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>rounded</source>
        <translation>Abgerundet</translation>
    </message>
    <message>
        <source>instant photo</source>
        <translation>Sofortbild</translation>
    </message>
    <message>
        <source>passe-partout</source>
        <translation>Passepartout</translation>
    </message>
    <message>
        <source>torn edge</source>
        <translation>Gerissener Rand</translation>
    </message>
    <message>
        <source>one picture</source>
        <translation>Ein Foto</translation>
    </message>
    <message>
        <source>two pictures</source>
        <translation>Zwei Fotos</translation>
    </message>
    <message>
        <source>four pictures</source>
        <translation>Vier Fotos</translation>
    </message>
    <message>
        <source>six pictures</source>
        <translation>Sechs Fotos</translation>
    </message>
    <message>
        <source>nine pictures</source>
        <translation>Neun Fotos</translation>
    </message>
    <message>
        <source>big nose</source>
        <translation>Große Nase</translation>
    </message>
    <message>
        <source>alien eyes</source>
        <translation>Außerirdische Augen</translation>
    </message>
    <message>
        <source>egg head</source>
        <translation>Eierkopf</translation>
    </message>
    <message>
        <source>wobble</source>
        <translation>Wackeln</translation>
    </message>
    <message>
        <source>tunnel</source>
        <translation>Tunnel</translation>
    </message>
    <message>
        <source>mirror left</source>
        <translation>Links spiegeln</translation>
    </message>
    <message>
        <source>mirror right</source>
        <translation>Rechts spiegeln</translation>
    </message>
    <message>
        <source>twirl</source>
        <translation>Wirbel</translation>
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
    <message>
        <source>file info</source>
        <translation>Dateiinfo</translation>
    </message>
    <message>
        <source>load from album</source>
        <translation>Aus dem Album laden</translation>
    </message>
    <message>
        <source>browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>save options</source>
        <translation>Speicheroptionen</translation>
    </message>
    <message>
        <source>slideshow</source>
        <translation>Diashow</translation>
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
    <message>
        <source>filesize:</source>
        <translation>Dateigröße:</translation>
    </message>
    <message>
        <source>mem-size:</source>
        <translation>Speichergröße:</translation>
    </message>
    <message>
        <source>X-resolution:</source>
        <translation>X-Auflösung:</translation>
    </message>
    <message>
        <source>Y-resolution:</source>
        <translation>Y-Auflösung:</translation>
    </message>
    <message>
        <source>width [mm]:</source>
        <translation>Breite [mm]:</translation>
    </message>
    <message>
        <source>height [mm]:</source>
        <translation>Höhe [mm]:</translation>
    </message>
    <message>
        <source>imageformat</source>
        <translation>Bildformat:</translation>
    </message>
    <message>
        <source>compression:</source>
        <translation>Kompression:</translation>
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
    <name>CPageEditing</name>
    <message>
        <source>no address list chosen</source>
        <translation>Keine Adressliste gewählt</translation>
    </message>
    <message>
        <source>choose address list...</source>
        <translation>Adressliste wählen…</translation>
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

Tasten:
Tab, Umschalt+Tab: das nächste oder vorige Bedienelement; auf der Seite das nächste oder vorige Objekt
Pfeiltasten: das ausgewählte Objekt um 1 mm verschieben
Eingabe: seine Eigenschaften
Entf: es löschen
Esc: nichts auswählen
Alt+Klick: das Objekt darunter
Strg+Z, Strg+Y: rückgängig, wiederholen
Strg+Plus, Strg+Minus, Strg+0: Zoom
Strg+S: den Entwurf speichern
Strg+P: drucken
Alt+Links, Alt+Rechts: zurück, weiter</translation>
    </message>
    <message>
        <source>lumetrion help</source>
        <translation>lumetrion-Hilfe</translation>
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
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF-Datei (*.pdf)</translation>
    </message>
    <message>
        <source>The design could not be saved as
%1

%2</source>
        <translation>Der Entwurf konnte nicht gespeichert werden als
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
    <message>
        <source>Startpos.</source>
        <translation>Beginn bei</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etiketten</translation>
    </message>
    <message>
        <source>the address list decides how many labels print: one per address from the start position on</source>
        <translation>Die Adressliste bestimmt, wie viele Etiketten gedruckt werden: eines je Adresse ab der Startposition</translation>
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
    <message>
        <source>Search products</source>
        <translation>Produkte suchen</translation>
    </message>
    <message>
        <source>Search: 3474, Zweckform, 70 x 37, Adresse</source>
        <translation>Suche: 3474, Zweckform, 70 x 37, Adresse</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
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
    <message>
        <source>insert field</source>
        <translation>Feld einfügen</translation>
    </message>
    <message>
        <source>put a field of the address list at the cursor: each label shows its address there</source>
        <translation>Ein Feld der Adressliste an der Schreibmarke einfügen: Jedes Etikett zeigt dort seine Adresse</translation>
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
        <translation>Schrift-
farbe</translation>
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
    <message>
        <source>insert
field</source>
        <translation>Feld
einfügen</translation>
    </message>
    <message>
        <source>insert a field of the address list («Name»): each address label shows its own address there</source>
        <translation>Ein Feld der Adressliste einfügen («Name»): Jedes Adressetikett zeigt dort seine eigene Adresse</translation>
    </message>
    <message>
        <source>address
list</source>
        <translation>Adress-
liste</translation>
    </message>
    <message>
        <source>print address labels: one address of a list (CSV or vCard) per label</source>
        <translation>Adressetiketten drucken: eine Adresse aus einer Liste (CSV oder vCard) pro Etikett</translation>
    </message>
    <message>
        <source>previous
address</source>
        <translation>Vorige
Adresse</translation>
    </message>
    <message>
        <source>show the previous address of the list</source>
        <translation>Die vorige Adresse der Liste zeigen</translation>
    </message>
    <message>
        <source>next
address</source>
        <translation>Nächste
Adresse</translation>
    </message>
    <message>
        <source>show the next address of the list</source>
        <translation>Die nächste Adresse der Liste zeigen</translation>
    </message>
    <message>
        <source>no
list</source>
        <translation>Keine
Liste</translation>
    </message>
    <message>
        <source>print without the address list</source>
        <translation>Ohne die Adressliste drucken</translation>
    </message>
    <message>
        <source>zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>what to do in this step</source>
        <translation>Was in diesem Schritt zu tun ist</translation>
    </message>
    <message>
        <source>No printer can be reached: click here to save your layout as a PDF file.</source>
        <translation>Kein Drucker erreichbar: Klicken Sie hier, um Ihren Entwurf als PDF-Datei zu speichern.</translation>
    </message>
    <message>
        <source>No printer can be reached: there is no printer to adjust.</source>
        <translation>Kein Drucker erreichbar: Es gibt keinen Drucker zum Einrichten.</translation>
    </message>
    <message>
        <source>No printer can be reached: there is no printer to calibrate.</source>
        <translation>Kein Drucker erreichbar: Es gibt keinen Drucker zum Kalibrieren.</translation>
    </message>
    <message>
        <source>save as
PDF</source>
        <translation>Als PDF
speichern</translation>
    </message>
    <message>
        <source>save your design as a PDF file (text stays text)</source>
        <translation>Ihren Entwurf als PDF-Datei speichern (Text bleibt Text)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>choose the language of the programs (from the next start)</source>
        <translation>Die Sprache der Programme wählen (ab dem nächsten Start)</translation>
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
    <name>CsvConvertDialog</name>
    <message>
        <source>Create LQD from CSV</source>
        <translation>Vorlagen aus CSV erstellen</translation>
    </message>
    <message>
        <source>Convert printlayouts from CSV-File to LQD-File!</source>
        <translation>Etikettenvorlagen aus einer CSV-Datei in LQD-Dateien umwandeln.</translation>
    </message>
    <message>
        <source>Filename and path of the CSV-File.</source>
        <translation>Name und Pfad der CSV-Datei.</translation>
    </message>
    <message>
        <source>Pathname to create the CSV-File.</source>
        <translation>Ordner, in dem die LQD-Dateien angelegt werden.</translation>
    </message>
    <message>
        <source>Start conversion</source>
        <translation>Umwandlung starten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
    <name>EffectDialog</name>
    <message>
        <source>Helligkeitswert (-100 bis 100)</source>
        <translation>Helligkeitswert (-100 bis 100)</translation>
    </message>
    <message>
        <source>Randfaktor (10 bis 98)</source>
        <translation>Randfaktor (10 bis 98)</translation>
    </message>
    <message>
        <source>Geschwindigkeit (0-100)</source>
        <translation>Geschwindigkeit (0-100)</translation>
    </message>
    <message>
        <source>Winkel (0°-180°)</source>
        <translation>Winkel (0°-180°)</translation>
    </message>
    <message>
        <source>Hellligkeitsdevignettierung</source>
        <translation>Helligkeitsdevignettierung</translation>
    </message>
    <message>
        <source>Bewegungsunschärfe</source>
        <translation>Bewegungsunschärfe</translation>
    </message>
    <message>
        <source>Vorschau der Änderungen</source>
        <translation>Vorschau der Änderungen</translation>
    </message>
    <message>
        <source>Originalbild</source>
        <translation>Originalbild</translation>
    </message>
    <message>
        <source>&amp;Vorschau</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Ü&amp;bernehmen</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>&amp;Abbruch</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Die Vorschau ist nicht möglich: die Effektkomponente fehlt oder hat den Effekt abgelehnt.</source>
        <translation>Die Vorschau ist nicht möglich: Die Effektkomponente fehlt oder hat den Effekt abgelehnt.</translation>
    </message>
</context>
<context>
    <name>EnlistDialog</name>
    <message>
        <source>*** Registrieren von Komponenten ***</source>
        <translation>*** Registrieren von Komponenten ***</translation>
    </message>
    <message>
        <source>*** Entfernen/Unregistrieren von Komponenten ***</source>
        <translation>*** Entfernen/Unregistrieren von Komponenten ***</translation>
    </message>
</context>
<context>
    <name>EnlistRunner</name>
    <message>
        <source>
Error:LoadLibrary</source>
        <translation>
Fehler: Die Bibliothek kann nicht geladen werden</translation>
    </message>
    <message>
        <source>Error: GetProcAdress</source>
        <translation>Fehler: Die Bibliothek hat keinen Registrierungseinstieg</translation>
    </message>
    <message>
        <source>Fehler DllRegisterServer</source>
        <translation>Fehler beim Registrieren (DllRegisterServer)</translation>
    </message>
    <message>
        <source>Fehler DllUnregisterServer</source>
        <translation>Fehler beim Entfernen der Registrierung (DllUnregisterServer)</translation>
    </message>
    <message>
        <source>Error: FreeLibrary</source>
        <translation>Fehler: Die Bibliothek kann nicht freigegeben werden</translation>
    </message>
</context>
<context>
    <name>ExpandBMP</name>
    <message>
        <source>the picture is empty</source>
        <translation>das Bild ist leer</translation>
    </message>
    <message>
        <source>a picture of %1 x %2 pixels is outside the limits</source>
        <translation>ein Bild von %1 × %2 Pixeln liegt außerhalb der Grenzen</translation>
    </message>
    <message>
        <source>the stretched picture could not be made</source>
        <translation>das gestreckte Bild konnte nicht erstellt werden</translation>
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
    <name>FileDialogs</name>
    <message>
        <source>Slideshows (*.qvs)</source>
        <translation>Diashows (*.qvs)</translation>
    </message>
    <message>
        <source>Open picture or video</source>
        <translation>Foto oder Video öffnen</translation>
    </message>
    <message>
        <source>Pictures and videos (*.jpg *.jpeg *.png *.bmp *.gif *.tif *.tiff *.mpg *.mpeg *.avi *.mp4)</source>
        <translation>Fotos und Videos (*.jpg *.jpeg *.png *.bmp *.gif *.tif *.tiff *.mpg *.mpeg *.avi *.mp4)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open slideshow</source>
        <translation>Diashow öffnen</translation>
    </message>
    <message>
        <source>Save slideshow</source>
        <translation>Diashow speichern</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
</context>
<context>
    <name>FillPainter</name>
    <message>
        <source>the picture is empty</source>
        <translation>das Bild ist leer</translation>
    </message>
    <message>
        <source>the pattern is empty</source>
        <translation>das Muster ist leer</translation>
    </message>
    <message>
        <source>the fill picture has another size</source>
        <translation>das Füllbild hat eine andere Größe</translation>
    </message>
    <message>
        <source>%1 is not a gradient fill type</source>
        <translation>%1 ist keine Art von Verlaufsfüllung</translation>
    </message>
</context>
<context>
    <name>ImageFile</name>
    <message>
        <source>%1 bits per pixel is not a picture depth</source>
        <translation>%1 Bit pro Pixel ist keine Bildtiefe</translation>
    </message>
    <message>
        <source>a picture of %1 x %2 pixels is outside the limits</source>
        <translation>ein Bild von %1 x %2 Pixeln liegt außerhalb der Grenzen</translation>
    </message>
    <message>
        <source>no memory for a picture of %1 x %2 pixels</source>
        <translation>kein Speicher für ein Bild von %1 x %2 Pixeln</translation>
    </message>
    <message>
        <source>the picture is empty</source>
        <translation>das Bild ist leer</translation>
    </message>
    <message>
        <source>no memory to resize the picture</source>
        <translation>kein Speicher, um die Bildgröße zu ändern</translation>
    </message>
    <message>
        <source>the turned picture would be too large</source>
        <translation>das gedrehte Bild wäre zu groß</translation>
    </message>
    <message>
        <source>no memory to turn the picture</source>
        <translation>kein Speicher, um das Bild zu drehen</translation>
    </message>
    <message>
        <source>no memory</source>
        <translation>kein Speicher</translation>
    </message>
    <message>
        <source>a palette of %1 colours does not fit %2 bits</source>
        <translation>eine Palette von %1 Farben passt nicht in %2 Bit</translation>
    </message>
    <message>
        <source>no bitmap block</source>
        <translation>kein Bitmap-Block</translation>
    </message>
    <message>
        <source>the bitmap block cannot be locked</source>
        <translation>der Bitmap-Block kann nicht gesperrt werden</translation>
    </message>
    <message>
        <source>the bitmap block is too short for its header</source>
        <translation>der Bitmap-Block ist zu kurz für seinen Kopf</translation>
    </message>
    <message>
        <source>the bitmap header size is invalid</source>
        <translation>die Größe des Bitmap-Kopfes ist ungültig</translation>
    </message>
    <message>
        <source>the bitmap has %1 planes</source>
        <translation>die Bitmap hat %1 Ebenen</translation>
    </message>
    <message>
        <source>the bitmap height is invalid</source>
        <translation>die Höhe der Bitmap ist ungültig</translation>
    </message>
    <message>
        <source>the bitmap has no pixels</source>
        <translation>die Bitmap hat keine Pixel</translation>
    </message>
    <message>
        <source>%1 bits per pixel is not supported</source>
        <translation>%1 Bit pro Pixel werden nicht unterstützt</translation>
    </message>
    <message>
        <source>compressed bitmaps (type %1) are not supported here</source>
        <translation>komprimierte Bitmaps (Typ %1) werden hier nicht unterstützt</translation>
    </message>
    <message>
        <source>the bitmap block ends in its colour masks</source>
        <translation>der Bitmap-Block endet in seinen Farbmasken</translation>
    </message>
    <message>
        <source>the bitmap&apos;s colour count is invalid</source>
        <translation>die Farbanzahl der Bitmap ist ungültig</translation>
    </message>
    <message>
        <source>the bitmap block ends in its colour table</source>
        <translation>der Bitmap-Block endet in seiner Farbtabelle</translation>
    </message>
    <message>
        <source>the bitmap block ends in its pixels</source>
        <translation>der Bitmap-Block endet in seinen Pixeln</translation>
    </message>
    <message>
        <source>no memory for the picture</source>
        <translation>kein Speicher für das Bild</translation>
    </message>
    <message>
        <source>the clipboard holds no picture</source>
        <translation>die Zwischenablage enthält kein Bild</translation>
    </message>
    <message>
        <source>the clipboard picture cannot be read</source>
        <translation>das Bild in der Zwischenablage kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the clipboard picture is too large</source>
        <translation>das Bild in der Zwischenablage ist zu groß</translation>
    </message>
    <message>
        <source>no clipboard without an application</source>
        <translation>keine Zwischenablage ohne Anwendung</translation>
    </message>
    <message>
        <source>the picture cannot be read: %1</source>
        <translation>das Bild kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>das Bild ist zu groß</translation>
    </message>
    <message>
        <source>the file %1 cannot be opened: %2</source>
        <translation>die Datei %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>the file %1 is too large</source>
        <translation>die Datei %1 ist zu groß</translation>
    </message>
    <message>
        <source>the file %1 is empty</source>
        <translation>die Datei %1 ist leer</translation>
    </message>
    <message>
        <source>there is no picture data</source>
        <translation>es gibt keine Bilddaten</translation>
    </message>
    <message>
        <source>the file is not a picture of a known type</source>
        <translation>die Datei ist kein Bild eines bekannten Typs</translation>
    </message>
    <message>
        <source>the picture data ends early</source>
        <translation>die Bilddaten enden zu früh</translation>
    </message>
    <message>
        <source>no reader for format %1</source>
        <translation>kein Leser für das Format %1</translation>
    </message>
    <message>
        <source>the file %1 cannot be written: %2</source>
        <translation>die Datei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>pictures cannot be saved in format %1</source>
        <translation>Bilder können nicht im Format %1 gespeichert werden</translation>
    </message>
    <message>
        <source>PNG: %1</source>
        <translation>PNG: %1</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>das Bild konnte nicht kodiert werden</translation>
    </message>
    <message>
        <source>no picture at offset %1 (length %2)</source>
        <translation>kein Bild bei Position %1 (Länge %2)</translation>
    </message>
    <message>
        <source>the picture at offset %1 runs past the end of the file</source>
        <translation>das Bild bei Position %1 reicht über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>cannot seek to offset %1</source>
        <translation>Position %1 kann nicht angesteuert werden</translation>
    </message>
    <message>
        <source>the picture at offset %1 is cut short</source>
        <translation>das Bild bei Position %1 ist abgeschnitten</translation>
    </message>
    <message>
        <source>the picture cannot be written: %1</source>
        <translation>das Bild kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>ZSoft PCX-Format</source>
        <translation>ZSoft PCX-Format</translation>
    </message>
    <message>
        <source>TIFF - Tagged Image File Format;RGB-Farben</source>
        <translation>TIFF - Tagged Image File Format; RGB-Farben</translation>
    </message>
    <message>
        <source>Windows Bitmap BMP</source>
        <translation>Windows-Bitmap BMP</translation>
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
        <translation>OS/2-Bitmap Version 1.x</translation>
    </message>
    <message>
        <source>Windows Metafile</source>
        <translation>Windows-Metafile</translation>
    </message>
    <message>
        <source>TIFF - Tagged Image File Format; RGB-Farben</source>
        <translation>TIFF - Tagged Image File Format; RGB-Farben</translation>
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
        <translation>Windows-AVI-Videodatei</translation>
    </message>
    <message>
        <source>OS/2 Bitmap Version 2.x</source>
        <translation>OS/2-Bitmap Version 2.x</translation>
    </message>
    <message>
        <source>Portable Network Graphics</source>
        <translation>Portable Network Graphics</translation>
    </message>
    <message>
        <source>TIFF - Tagged Image File Format; CMYK-Farben</source>
        <translation>TIFF - Tagged Image File Format; CMYK-Farben</translation>
    </message>
    <message>
        <source>Windows Icon File</source>
        <translation>Windows-Symboldatei</translation>
    </message>
    <message>
        <source>Windows Cursor File</source>
        <translation>Windows-Cursordatei</translation>
    </message>
    <message>
        <source>TIFF - Tagged Image File Format; YCbCr-Farben</source>
        <translation>TIFF - Tagged Image File Format; YCbCr-Farben</translation>
    </message>
    <message>
        <source>EXIF JPEG</source>
        <translation>EXIF-JPEG</translation>
    </message>
    <message>
        <source>XPicmap File</source>
        <translation>X-Pixmap-Datei</translation>
    </message>
    <message>
        <source>IFF Interchange File</source>
        <translation>IFF Interchange File</translation>
    </message>
    <message>
        <source>JBIG - Format</source>
        <translation>JBIG-Format</translation>
    </message>
    <message>
        <source>Windows Enhanced Metafile</source>
        <translation>Windows Enhanced Metafile</translation>
    </message>
    <message>
        <source>Windows Animated Cursor</source>
        <translation>Animierter Windows-Cursor</translation>
    </message>
    <message>
        <source>Internes Imageformat</source>
        <translation>Internes Bildformat</translation>
    </message>
    <message>
        <source>LZW Komprimierung</source>
        <translation>LZW-Komprimierung</translation>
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
        <translation>RLE-Komprimierung</translation>
    </message>
    <message>
        <source>LZW Komrimierung</source>
        <translation>LZW-Komprimierung</translation>
    </message>
    <message>
        <source>Keine Komprimierung</source>
        <translation>Keine Komprimierung</translation>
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
        <translation>Informationsseite</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Next-&gt;</source>
        <translation>Weiter -&gt;</translation>
    </message>
    <message>
        <source>&lt;- Back</source>
        <translation>&lt;- Zurück</translation>
    </message>
</context>
<context>
    <name>LabelProduct</name>
    <message>
        <source>Zeile %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>%1: nur %2 von %3 Feldern, die Zeile wird übersprungen.</source>
        <translation>%1: nur %2 von %3 Feldern, die Zeile wird übersprungen.</translation>
    </message>
    <message>
        <source>%1, Feld %2: &quot;%3&quot; enthält Zeichen ohne Windows-1252-Form, die Zeile wird übersprungen.</source>
        <translation>%1, Feld %2: „%3“ enthält Zeichen, die es in Windows-1252 nicht gibt, die Zeile wird übersprungen.</translation>
    </message>
    <message>
        <source>%1: Der Produktcode &quot;%2&quot; benennt keine Datei im Zielordner (&quot;/&quot;, &quot;\&quot; und &quot;..&quot; sind nicht erlaubt), die Zeile wird übersprungen.</source>
        <translation>%1: Der Produktcode „%2“ benennt keine Datei im Zielordner („/“, „\“ und „..“ sind nicht erlaubt), die Zeile wird übersprungen.</translation>
    </message>
    <message>
        <source>%1, Feld %2: Der Text ist länger als %3 Zeichen, die Zeile wird übersprungen.</source>
        <translation>%1, Feld %2: Der Text ist länger als %3 Zeichen, die Zeile wird übersprungen.</translation>
    </message>
    <message>
        <source>%1, Feld %2: &quot;%3&quot; ist keine Länge zwischen -%4 und %4 mm, die Zeile wird übersprungen.</source>
        <translation>%1, Feld %2: „%3“ ist keine Länge zwischen -%4 und %4 mm, die Zeile wird übersprungen.</translation>
    </message>
    <message>
        <source>%1, Feld %2: %3 Etiketten liegen nicht zwischen 0 und %4, die Zeile wird übersprungen.</source>
        <translation>%1, Feld %2: %3 Etiketten liegen nicht zwischen 0 und %4, die Zeile wird übersprungen.</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Language of the programs:</source>
        <translation>Sprache der Programme:</translation>
    </message>
    <message>
        <source>&amp;System language</source>
        <translation>&amp;Systemsprache</translation>
    </message>
    <message>
        <source>&amp;System language (%1)</source>
        <translation>&amp;Systemsprache (%1)</translation>
    </message>
    <message>
        <source>The new language takes effect the next time a program starts.</source>
        <translation>Die neue Sprache gilt ab dem nächsten Start eines Programms.</translation>
    </message>
    <message>
        <source>The language could not be stored: the settings file cannot be written.</source>
        <translation>Die Sprache konnte nicht gespeichert werden: Die Einstellungsdatei kann nicht geschrieben werden.</translation>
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
    <name>ObjectSnapshot</name>
    <message>
        <source>The object could not be recorded.</source>
        <translation>Das Objekt konnte nicht festgehalten werden.</translation>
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
        <translation>Foto %1 × %2</translation>
    </message>
    <message>
        <source>Calendar %1 %2</source>
        <translation>Kalender %1 %2</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>at %1 mm, %2 mm; %3 × %4 mm</source>
        <translation>bei %1 mm, %2 mm; %3 × %4 mm</translation>
    </message>
    <message>
        <source>; turned %1°</source>
        <translation>; gedreht um %1°</translation>
    </message>
    <message>
        <source>Opens the object&apos;s properties</source>
        <translation>Öffnet die Eigenschaften des Objekts</translation>
    </message>
    <message>
        <source>1 object</source>
        <translation>1 Objekt</translation>
    </message>
    <message>
        <source>%1 objects</source>
        <translation>%1 Objekte</translation>
    </message>
</context>
<context>
    <name>PageOutput</name>
    <message>
        <source>the print job was cancelled</source>
        <translation>der Druckauftrag wurde abgebrochen</translation>
    </message>
    <message>
        <source>the printing system refused the %1 of the job</source>
        <translation>das Drucksystem hat einen Schritt des Auftrags abgelehnt (%1)</translation>
    </message>
    <message>
        <source>the area (%1 x %2 mm) is empty at %3 dpi</source>
        <translation>der Bereich (%1 x %2 mm) ist bei %3 dpi leer</translation>
    </message>
    <message>
        <source>the area (%1 x %2 mm) is too large for one picture at %3 dpi</source>
        <translation>der Bereich (%1 x %2 mm) ist bei %3 dpi zu groß für ein Bild</translation>
    </message>
    <message>
        <source>there is not enough memory for a picture of %1 x %2 pixels</source>
        <translation>es gibt nicht genug Speicher für ein Bild von %1 x %2 Pixeln</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot write the PDF file &quot;%1&quot;</source>
        <translation>die PDF-Datei „%1“ kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the PDF file has no page</source>
        <translation>die PDF-Datei hat keine Seite</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; ends in &quot;.pei&quot;, the extension of encrypted pictures, which this program does not write. Please choose another name.</source>
        <translation>Der Name „%1“ endet auf „.pei“, die Endung verschlüsselter Bilder, die dieses Programm nicht schreibt. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>there is no picture to save</source>
        <translation>es gibt kein Bild zum Speichern</translation>
    </message>
    <message>
        <source>save failed</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>the printable area (%1 x %2 mm) cannot be rendered at %3 dpi</source>
        <translation>der druckbare Bereich (%1 x %2 mm) kann nicht mit %3 dpi gerendert werden</translation>
    </message>
    <message>
        <source>the print job failed</source>
        <translation>der Druckauftrag ist fehlgeschlagen</translation>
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
    <name>PromoContainer</name>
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
    <message>
        <source>No printer can be reached: no printer is installed, or the printing system is not running.

Click on &quot;start printing&quot; to save your layout as a PDF file. You can print that file later or on another computer.

To print here, install a printer and start lumetrion again.</source>
        <translation>Kein Drucker erreichbar: Es ist kein Drucker installiert, oder das Drucksystem läuft nicht.

Klicken Sie auf „Drucken starten“, um Ihren Entwurf als PDF-Datei zu speichern. Diese Datei können Sie später oder an einem anderen Computer drucken.

Um hier zu drucken, installieren Sie einen Drucker und starten Sie lumetrion neu.</translation>
    </message>
</context>
<context>
    <name>QVSettingsStore</name>
    <message>
        <source>The e-mail password cannot be kept in the desktop&apos;s password store (no Secret Service, such as GNOME Keyring or KWallet, is running). It is kept only until the program ends and will have to be entered again next time.</source>
        <translation>Das E-Mail-Passwort kann nicht im Passwortspeicher der Arbeitsumgebung aufbewahrt werden (es läuft kein Secret Service wie GNOME Keyring oder KWallet). Es wird nur bis zum Ende des Programms aufbewahrt und muss beim nächsten Mal erneut eingegeben werden.</translation>
    </message>
    <message>
        <source>E-mail settings</source>
        <translation>E-Mail-Einstellungen</translation>
    </message>
    <message>
        <source>The setting was not changed: the character &quot;%1&quot; (U+%2) cannot be stored in the settings files, which hold Windows-1252 text only.</source>
        <translation>Die Einstellung wurde nicht geändert: Das Zeichen „%1“ (U+%2) kann in den Einstellungsdateien nicht gespeichert werden, da sie nur Windows-1252-Text enthalten.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>The registry %1 is locked by another program.</source>
        <translation>Die Registrierung %1 ist von einem anderen Programm gesperrt.</translation>
    </message>
    <message>
        <source>The registry %1 could not be written: %2</source>
        <translation>Die Registrierung %1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>ShowPlayer</name>
    <message>
        <source>Beim Laden einer Datei ist ein Fehler aufgetreten.
Der Vorgang wird abgebrochen.</source>
        <translation>Beim Laden einer Datei ist ein Fehler aufgetreten.
Der Vorgang wird abgebrochen.</translation>
    </message>
    <message>
        <source>Die Diashow ist beendet.
Wollen Sie die Bilder nochmals anschauen ?</source>
        <translation>Die Diashow ist beendet.
Wollen Sie die Bilder nochmals anschauen?</translation>
    </message>
</context>
<context>
    <name>SlideLoader</name>
    <message>
        <source>%1 could not be read</source>
        <translation>%1 konnte nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>SlideshowSettings</name>
    <message>
        <source>1 Sekunde</source>
        <translation>1 Sekunde</translation>
    </message>
    <message>
        <source>2 Sekunden</source>
        <translation>2 Sekunden</translation>
    </message>
    <message>
        <source>4 Sekunden</source>
        <translation>4 Sekunden</translation>
    </message>
    <message>
        <source>8 Sekunden</source>
        <translation>8 Sekunden</translation>
    </message>
    <message>
        <source>Diashow Einstellungen</source>
        <translation>Diashow-Einstellungen</translation>
    </message>
    <message>
        <source>Anzeigedauer pro Bild</source>
        <translation>Anzeigedauer pro Bild</translation>
    </message>
    <message>
        <source>Übergangseffekt:</source>
        <translation>Übergangseffekt:</translation>
    </message>
    <message>
        <source>Übergangseffekt</source>
        <translation>Übergangseffekt</translation>
    </message>
    <message>
        <source>Automatisch weiterschalten</source>
        <translation>Automatisch weiterschalten</translation>
    </message>
    <message>
        <source>Start Diashow</source>
        <translation>Diashow starten</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Diashow</source>
        <translation>Diashow</translation>
    </message>
    <message>
        <source>Vorhang</source>
        <translation>Vorhang</translation>
    </message>
    <message>
        <source>Rotationseffekt</source>
        <translation>Rotationseffekt</translation>
    </message>
    <message>
        <source>Zoom von Innen</source>
        <translation>Zoom von innen</translation>
    </message>
    <message>
        <source>Rechteckeffekt</source>
        <translation>Rechteckeffekt</translation>
    </message>
    <message>
        <source>Zufallseffekt</source>
        <translation>Zufallseffekt</translation>
    </message>
    <message>
        <source>Schiebeeffekt</source>
        <translation>Schiebeeffekt</translation>
    </message>
</context>
<context>
    <name>SlideshowShow</name>
    <message>
        <source>Diashow</source>
        <translation>Diashow</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Weiter zum nächsten Bild (Enter-Taste)</source>
        <translation>Weiter zum nächsten Bild (Eingabetaste)</translation>
    </message>
    <message>
        <source>Show abbrechen (ESC-Taste)</source>
        <translation>Diashow abbrechen (Esc-Taste)</translation>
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
    <name>TipMenus</name>
    <message>
        <source>Rund um das Internet</source>
        <translation>Rund um das Internet</translation>
    </message>
    <message>
        <source>Unsere Top-Tipps</source>
        <translation>Unsere Top-Tipps</translation>
    </message>
    <message>
        <source>Geld sparen</source>
        <translation>Geld sparen</translation>
    </message>
    <message>
        <source>Ihr Fototresor</source>
        <translation>Ihr Fototresor</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Treiber</source>
        <translation>Treiber</translation>
    </message>
    <message>
        <source>Freeware/Shareware</source>
        <translation>Freeware/Shareware</translation>
    </message>
    <message>
        <source>Softwareupdates</source>
        <translation>Softwareupdates</translation>
    </message>
    <message>
        <source>Computerzubehör</source>
        <translation>Computerzubehör</translation>
    </message>
    <message>
        <source>Internetbrowser</source>
        <translation>Internetbrowser</translation>
    </message>
    <message>
        <source>Informationen und Wissen</source>
        <translation>Informationen und Wissen</translation>
    </message>
    <message>
        <source>Suchmaschinen</source>
        <translation>Suchmaschinen</translation>
    </message>
    <message>
        <source>Spezielle Suchmaschinen</source>
        <translation>Spezielle Suchmaschinen</translation>
    </message>
    <message>
        <source>Portale</source>
        <translation>Portale</translation>
    </message>
    <message>
        <source>Nachrichten</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>Verschiedenes</source>
        <translation>Verschiedenes</translation>
    </message>
    <message>
        <source>Fotomarkt</source>
        <translation>Fotomarkt</translation>
    </message>
    <message>
        <source>Bilderarchive</source>
        <translation>Bilderarchive</translation>
    </message>
    <message>
        <source>Bilderagenturen</source>
        <translation>Bilderagenturen</translation>
    </message>
    <message>
        <source>Online Bildentwickler</source>
        <translation>Online-Bildentwickler</translation>
    </message>
    <message>
        <source>Einkaufsführer</source>
        <translation>Einkaufsführer</translation>
    </message>
    <message>
        <source>Internet Kaufhäuser</source>
        <translation>Internet-Kaufhäuser</translation>
    </message>
    <message>
        <source>Auktionen im Internet</source>
        <translation>Auktionen im Internet</translation>
    </message>
    <message>
        <source>Geschenke &amp; Überraschungen</source>
        <translation>Geschenke &amp; Überraschungen</translation>
    </message>
    <message>
        <source>Schnäppchen</source>
        <translation>Schnäppchen</translation>
    </message>
    <message>
        <source>Witze &amp; Spiele</source>
        <translation>Witze &amp; Spiele</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Musik</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Hobby</source>
        <translation>Hobby</translation>
    </message>
    <message>
        <source>Allgemeines</source>
        <translation>Allgemeines</translation>
    </message>
    <message>
        <source>EMail &amp; Provider</source>
        <translation>E-Mail &amp; Provider</translation>
    </message>
    <message>
        <source>Foren</source>
        <translation>Foren</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Banken</source>
        <translation>Banken</translation>
    </message>
    <message>
        <source>Börse</source>
        <translation>Börse</translation>
    </message>
    <message>
        <source>Versicherungen</source>
        <translation>Versicherungen</translation>
    </message>
    <message>
        <source>Steuern &amp; Rente</source>
        <translation>Steuern &amp; Rente</translation>
    </message>
    <message>
        <source>Infos &amp; Allgemeines</source>
        <translation>Infos &amp; Allgemeines</translation>
    </message>
    <message>
        <source>Reisebüros Online</source>
        <translation>Reisebüros online</translation>
    </message>
    <message>
        <source>Hotels &amp; Apartments</source>
        <translation>Hotels &amp; Apartments</translation>
    </message>
    <message>
        <source>Flüge</source>
        <translation>Flüge</translation>
    </message>
    <message>
        <source>Freizeitgestaltung</source>
        <translation>Freizeitgestaltung</translation>
    </message>
</context>
<context>
    <name>ViewerDialog</name>
    <message>
        <source>Bildansicht</source>
        <translation>Bildansicht</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Größer +</source>
        <translation>Größer +</translation>
    </message>
    <message>
        <source>Kleiner -</source>
        <translation>Kleiner -</translation>
    </message>
    <message>
        <source>Gesamtbild</source>
        <translation>Gesamtbild</translation>
    </message>
    <message>
        <source>1:1 Ansicht</source>
        <translation>1:1-Ansicht</translation>
    </message>
    <message>
        <source>Lupe</source>
        <translation>Lupe</translation>
    </message>
    <message>
        <source>Sie haben ein falsches
Passwort eingegeben !</source>
        <translation>Sie haben ein falsches
Passwort eingegeben!</translation>
    </message>
    <message>
        <source>%1: the picture is damaged.</source>
        <translation>%1: Das Bild ist beschädigt.</translation>
    </message>
    <message>
        <source>qvsealer.so could not be loaded.</source>
        <translation>qvsealer.so konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Entschlüsselung läuft...</source>
        <translation>Entschlüsselung läuft …</translation>
    </message>
</context>
<context>
    <name>ViewerPasswordDialog</name>
    <message>
        <source>Passworteingabe</source>
        <translation>Passworteingabe</translation>
    </message>
    <message>
        <source>Bitte geben Sie Ihr Passwort ein:
(Maximale Länge 10 Stellen)</source>
        <translation>Bitte geben Sie Ihr Passwort ein:
(Maximale Länge 10 Stellen)</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Passworteingabe verstecken</source>
        <translation>Passworteingabe verstecken</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please enter no more than 10 characters.</source>
        <translation>Bitte geben Sie höchstens 10 Zeichen ein.</translation>
    </message>
</context>
<context>
    <name>ViewerProgressWindow</name>
    <message>
        <source>Statusanzeige</source>
        <translation>Statusanzeige</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Abbrechen</translation>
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
    <name>qvbatch</name>
    <message>
        <source>cannot tell the picture type of &apos;%1&apos;: its name must end in one of %2</source>
        <translation>Der Bildtyp von &apos;%1&apos; ist nicht erkennbar: Der Name muss auf eine dieser Endungen enden: %2</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2 (%3)</source>
        <translation>&apos;%1&apos; kann nicht geschrieben werden: %2 (%3)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a folder, not a file</source>
        <translation>&apos;%1&apos; ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>cannot find &apos;%1&apos;: no such file</source>
        <translation>&apos;%1&apos; nicht gefunden: Die Datei gibt es nicht</translation>
    </message>
    <message>
        <source>skipped: %1</source>
        <translation>übersprungen: %1</translation>
    </message>
    <message>
        <source>the address list &apos;%1&apos; has no record</source>
        <translation>Die Adressliste &apos;%1&apos; enthält keinen Datensatz</translation>
    </message>
    <message>
        <source>loading %1</source>
        <translation>%1 wird geladen</translation>
    </message>
    <message>
        <source>--multi-label needs a template made for a label sheet</source>
        <translation>--multi-label braucht eine Vorlage für einen Etikettenbogen</translation>
    </message>
    <message>
        <source>labels %1-%2 do not fit the sheet of %3 labels</source>
        <translation>Die Etiketten %1-%2 passen nicht auf den Bogen mit %3 Etiketten</translation>
    </message>
    <message>
        <source>--merge needs a template made for a label sheet</source>
        <translation>--merge braucht eine Vorlage für einen Etikettenbogen</translation>
    </message>
    <message>
        <source>rendering sheet %1 of %2 at %3 dpi</source>
        <translation>Bogen %1 von %2 wird mit %3 dpi gerendert</translation>
    </message>
    <message>
        <source>cannot render sheet %1 at %2 dpi: %3</source>
        <translation>Bogen %1 kann nicht mit %2 dpi gerendert werden: %3</translation>
    </message>
    <message>
        <source>writing %1</source>
        <translation>%1 wird geschrieben</translation>
    </message>
    <message>
        <source>rendering at %1 dpi</source>
        <translation>Rendern mit %1 dpi</translation>
    </message>
    <message>
        <source>cannot make %1: %2</source>
        <translation>%1 kann nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>cannot render %1 x %2 mm at %3 dpi: the picture would be empty or larger than %4 pixels</source>
        <translation>%1 x %2 mm können nicht mit %3 dpi gerendert werden: Das Bild wäre leer oder größer als %4 Pixel</translation>
    </message>
    <message>
        <source>the template &apos;%1&apos; holds no readable preview picture</source>
        <translation>Die Vorlage &apos;%1&apos; enthält kein lesbares Vorschaubild</translation>
    </message>
    <message>
        <source>cannot create the folder &apos;%1&apos;</source>
        <translation>Der Ordner &apos;%1&apos; kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>cannot open the list &apos;%1&apos;</source>
        <translation>Die Liste &apos;%1&apos; kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>cannot save the template &apos;%1&apos;: %2 (%3); %4 written before</source>
        <translation>Die Vorlage &apos;%1&apos; kann nicht gespeichert werden: %2 (%3); %4 zuvor geschrieben</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>diese Hilfe zeigen und beenden</translation>
    </message>
    <message>
        <source>show progress on standard error even when it is not a terminal</source>
        <translation>den Fortschritt auf der Standardfehlerausgabe zeigen, auch wenn sie kein Terminal ist</translation>
    </message>
    <message>
        <source>write the JSON on one line</source>
        <translation>das JSON in eine Zeile schreiben</translation>
    </message>
    <message>
        <source>print a template as JSON</source>
        <translation>eine Vorlage als JSON ausgeben</translation>
    </message>
    <message>
        <source>Writes the template&apos;s format version, page size, output rectangle, label
multiples, design objects and layout items as a JSON object on standard
output. Field names are those of the design model (m_dX, m_dHeight, ...);
colours are 0x00BBGGRR numbers; pictures appear as their width and height
as the file stores them (their pixels are not decoded, so a damaged picture
still shows its stored size). The output rectangle is the one render uses
by default: the whole page.</source>
        <translation>Schreibt die Formatversion der Vorlage, Seitengröße, Ausgaberechteck,
Etikettenvielfache, Entwurfsobjekte und Layoutelemente als JSON-Objekt auf die
Standardausgabe. Die Feldnamen sind die des Entwurfsmodells (m_dX, m_dHeight, ...);
Farben sind 0x00BBGGRR-Zahlen; Bilder erscheinen mit Breite und Höhe, wie die
Datei sie speichert (ihre Pixel werden nicht dekodiert, ein beschädigtes Bild
zeigt also seine gespeicherte Größe). Das Ausgaberechteck ist das, welches
render ohne Angabe verwendet: die ganze Seite.</translation>
    </message>
    <message>
        <source>resolution in dots per inch, 1-4800 (default 150)</source>
        <translation>Auflösung in Punkten pro Zoll, 1-4800 (Standard 150)</translation>
    </message>
    <message>
        <source>cut away uniform borders</source>
        <translation>gleichförmige Ränder abschneiden</translation>
    </message>
    <message>
        <source>keep what lies outside the labels of a label sheet</source>
        <translation>behalten, was auf einem Etikettenbogen außerhalb der Etiketten liegt</translation>
    </message>
    <message>
        <source>draw the line objects again over everything</source>
        <translation>die Linienobjekte noch einmal über alles zeichnen</translation>
    </message>
    <message>
        <source>area to render in millimetres (default: the whole page)</source>
        <translation>zu rendernder Bereich in Millimetern (Standard: die ganze Seite)</translation>
    </message>
    <message>
        <source>repeat the design in labels FIRST to LAST of the sheet</source>
        <translation>den Entwurf in den Etiketten FIRST bis LAST des Bogens wiederholen</translation>
    </message>
    <message>
        <source>JPEG and JPEG 2000 quality, 0-100 (default: JPEG best, JPEG 2000 80)</source>
        <translation>Qualität für JPEG und JPEG 2000, 0-100 (Standard: JPEG beste, JPEG 2000 80)</translation>
    </message>
    <message>
        <source>address labels: one record of LIST (CSV or vCard) per label, one picture per sheet</source>
        <translation>Adressetiketten: ein Datensatz von LIST (CSV oder vCard) pro Etikett, ein Bild pro Bogen</translation>
    </message>
    <message>
        <source>render a template into a picture or PDF file</source>
        <translation>eine Vorlage als Bild oder PDF-Datei rendern</translation>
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
        <translation>Der Bildtyp folgt der Endung von OUT: .png, .bmp, .jpg (.jpeg), .tif
(.tiff), .pcx, .iff, .j2k oder .psd; Bilder werden mit 24 Bit pro Pixel gespeichert.
OUT.pdf ist eine PDF-Datei in der Größe des Bereichs, mit den Texten als Text und
den Fotos in ihrer eigenen Auflösung, so angeordnet wie das Bild bei --dpi.
Die Seite wird mit 25,8 mm pro Zoll gerendert, eine A4-Seite ergibt bei 150 dpi
also 1220 x 1726 Pixel. Auf einem Etikettenbogen ist alles außerhalb der Etiketten
weiß, außer mit --keep-outside.

Mit --merge werden die «Felder» der Texte (Feldnamen von LIST in Guillemets,
wie «Name» «Ort») aus einem Datensatz pro Etikett gefüllt, vom ersten Etikett
von --multi-label (Standard 1) an, und jeder Bogen wird als OUT mit seiner
Nummer vor der Endung geschrieben (labels-1.png, labels-2.png, ...).</translation>
    </message>
    <message>
        <source>write the preview picture stored in a template</source>
        <translation>das in einer Vorlage gespeicherte Vorschaubild schreiben</translation>
    </message>
    <message>
        <source>The preview is the small picture (150 pixels on its longer side) saved with
every template. The picture type follows OUT&apos;s extension, as for render.</source>
        <translation>Die Vorschau ist das kleine Bild (150 Pixel an der längeren Seite), das mit
jeder Vorlage gespeichert wird. Der Bildtyp folgt der Endung von OUT, wie bei render.</translation>
    </message>
    <message>
        <source>read the list as UTF-8 (default: Windows-1252)</source>
        <translation>die Liste als UTF-8 lesen (Standard: Windows-1252)</translation>
    </message>
    <message>
        <source>make label templates from a label-product list</source>
        <translation>Etikettenvorlagen aus einer Etikettenproduktliste erstellen</translation>
    </message>
    <message>
        <source>Writes one template per product line, named after the product code, into
OUTDIR (created when missing), and prints the number of templates written.
Lines that give no template are reported on standard error. When a template
cannot be saved the run stops there with the template file&apos;s result code.</source>
        <translation>Schreibt eine Vorlage pro Produktzeile, benannt nach dem Produktcode, nach
OUTDIR (wird angelegt, wenn er fehlt) und gibt die Zahl der geschriebenen Vorlagen
aus. Zeilen, die keine Vorlage ergeben, werden auf der Standardfehlerausgabe
gemeldet. Kann eine Vorlage nicht gespeichert werden, endet der Lauf dort mit
dem Ergebniscode der Vorlagendatei.</translation>
    </message>
    <message>
        <source>only products whose code, maker, description, size or kind hold every word of TEXT</source>
        <translation>nur Produkte, deren Code, Hersteller, Beschreibung, Größe oder Art jedes Wort von TEXT enthält</translation>
    </message>
    <message>
        <source>write the products as a JSON array</source>
        <translation>die Produkte als JSON-Array schreiben</translation>
    </message>
    <message>
        <source>list the label templates of DIR (default: the installation&apos;s)</source>
        <translation>die Etikettenvorlagen von DIR auflisten (Standard: die der Installation)</translation>
    </message>
    <message>
        <source>list the installed label products</source>
        <translation>die installierten Etikettenprodukte auflisten</translation>
    </message>
    <message>
        <source>Lists the label templates of the installation&apos;s label folder, one line each:
product code, maker (for the products of the label database), label size and
description, sorted by maker and code. --search keeps the products that hold
every word of TEXT in any case; a size matches as &quot;70 x 37&quot;, &quot;70x37&quot; or
&quot;70 × 37&quot;. --json gives each product&apos;s file, texts and sheet geometry in
millimetres.</source>
        <translation>Listet die Etikettenvorlagen des Etikettenordners der Installation auf, eine Zeile
je Vorlage: Produktcode, Hersteller (für die Produkte der Etikettendatenbank),
Etikettengröße und Beschreibung, sortiert nach Hersteller und Code. --search behält
die Produkte, die jedes Wort von TEXT enthalten, ohne Rücksicht auf Groß- und
Kleinschreibung; eine Größe passt als &quot;70 x 37&quot;, &quot;70x37&quot; oder &quot;70 × 37&quot;. --json gibt
für jedes Produkt Datei, Texte und Bogengeometrie in Millimetern aus.</translation>
    </message>
    <message>
        <source>print on this printer (default: the system&apos;s default)</source>
        <translation>auf diesem Drucker drucken (Standard: der Standarddrucker des Systems)</translation>
    </message>
    <message>
        <source>write the job into a PDF file on A4 instead of printing</source>
        <translation>den Auftrag statt zu drucken in eine PDF-Datei auf A4 schreiben</translation>
    </message>
    <message>
        <source>150, 200, 300 or 400 dpi (default: high)</source>
        <translation>150, 200, 300 oder 400 dpi (Standard: high)</translation>
    </message>
    <message>
        <source>first label of the sheet to fill (default 1)</source>
        <translation>erstes zu füllendes Etikett des Bogens (Standard 1)</translation>
    </message>
    <message>
        <source>number of labels to fill (default: the whole sheet)</source>
        <translation>Zahl der zu füllenden Etiketten (Standard: der ganze Bogen)</translation>
    </message>
    <message>
        <source>print the design once, without repeating it in the labels</source>
        <translation>den Entwurf einmal drucken, ohne ihn in den Etiketten zu wiederholen</translation>
    </message>
    <message>
        <source>address labels: one record of LIST (CSV or vCard) per label, as many sheets as needed</source>
        <translation>Adressetiketten: ein Datensatz von LIST (CSV oder vCard) pro Etikett, so viele Bögen wie nötig</translation>
    </message>
    <message>
        <source>print the page mirrored left to right</source>
        <translation>die Seite seitenverkehrt drucken</translation>
    </message>
    <message>
        <source>print a template</source>
        <translation>eine Vorlage drucken</translation>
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
        <translation>Rendert den druckbaren Bereich (die Seite innerhalb der Druckerränder) in der
Auflösung der Qualität, wiederholt den Entwurf in den gewählten Etiketten eines
Etikettenbogens und druckt ihn in der eigenen Größe des Entwurfs auf das Papier
des Druckers, im Querformat, wenn das Bild breiter als hoch ist, sonst im
Hochformat, mit der Kalibrierung des Druckers. Ein Bereich, der über das letzte
Etikett hinausgeht, wird passend gekürzt. Braucht eine Installation mit
registriertem Druckmodul, außer mit --pdf, das keinen Drucker braucht: Die ganze
Seite kommt auf A4-Papier, das bis zum Rand bedruckbar ist.

Mit --merge LIST (eine CSV-Datei mit den Feldnamen in der ersten Zeile, jedem
üblichen Trennzeichen, UTF-8 oder Windows-1252, oder eine vCard-Datei) werden die
«Felder» der Texte aus einem Datensatz pro Etikett gefüllt, ab Etikett --first
und auf so vielen Bögen, wie die Liste braucht, alles in einem Auftrag; ein leeres
Feld hinterlässt keine Leerzeile. Nicht lesbare Datensätze werden mit ihrer Zeile
gemeldet.</translation>
    </message>
    <message>
        <source> (see &apos;qvbatch %1 --help&apos;)</source>
        <translation> (siehe &apos;qvbatch %1 --help&apos;)</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;--%1&apos;</source>
        <translation>unbekannte Option &apos;--%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; takes no value</source>
        <translation>Option &apos;--%1&apos; nimmt keinen Wert</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; needs a value %2</source>
        <translation>Option &apos;--%1&apos; braucht einen Wert %2</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: qvbatch COMMAND [OPTION]... ARGUMENT...
       qvbatch --help | --version
Works on lumetrion design templates (.lqd) without a window.

Commands:
</source>
        <translation>Aufruf: qvbatch BEFEHL [OPTION]... ARGUMENT...
       qvbatch --help | --version
Bearbeitet lumetrion-Entwurfsvorlagen (.lqd) ohne Fenster.

Befehle:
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
        <translation>Optionen:
  -h, --help     diese Hilfe zeigen und beenden (&apos;qvbatch BEFEHL --help&apos; für einen Befehl)
  --version      die Version zeigen und beenden

Rückgabewert:
  0  Erfolg
  1  unbekannter Befehl oder unbekannte Option, falscher Wert, fehlende Eingabedatei
  2  die Vorlage konnte nicht geladen werden (der Ergebniscode wird ausgegeben)
  3  Drucken ist nicht möglich (kein Druckmodul, keine Installation oder kein Drucker)
  4  das Bild konnte nicht erstellt oder geschrieben werden, eine Vorlage konnte
     nicht gespeichert werden, oder der Druckauftrag ist fehlgeschlagen

Das Programm braucht keine Anzeige: Es verwendet Qts Offscreen-Plattform, außer
QT_QPA_PLATFORM oder -platform nennen eine andere. Siehe qvbatch(1).
</translation>
    </message>
    <message>
        <source>Usage: qvbatch %1 [OPTION]...</source>
        <translation>Aufruf: qvbatch %1 [OPTION]...</translation>
    </message>
    <message>
        <source>Options:
</source>
        <translation>Optionen:
</translation>
    </message>
    <message>
        <source>invalid value &apos;%1&apos; for --%2: a whole number from %3 to %4 is needed</source>
        <translation>ungültiger Wert &apos;%1&apos; für --%2: Eine ganze Zahl von %3 bis %4 wird gebraucht</translation>
    </message>
    <message>
        <source>invalid value &apos;%1&apos; for --%2: LEFT,TOP,RIGHT,BOTTOM in millimetres with LEFT &lt; RIGHT and TOP &lt; BOTTOM is needed</source>
        <translation>ungültiger Wert &apos;%1&apos; für --%2: LEFT,TOP,RIGHT,BOTTOM in Millimetern mit LEFT &lt; RIGHT und TOP &lt; BOTTOM wird gebraucht</translation>
    </message>
    <message>
        <source>invalid value &apos;%1&apos; for --%2: FIRST-LAST with 1 &lt;= FIRST &lt;= LAST is needed</source>
        <translation>ungültiger Wert &apos;%1&apos; für --%2: FIRST-LAST mit 1 &lt;= FIRST &lt;= LAST wird gebraucht</translation>
    </message>
    <message>
        <source>invalid value &apos;%1&apos; for --%2: low, normal, high or excellent is needed</source>
        <translation>ungültiger Wert &apos;%1&apos; für --%2: low, normal, high oder excellent wird gebraucht</translation>
    </message>
    <message>
        <source>the component is not registered</source>
        <translation>die Komponente ist nicht registriert</translation>
    </message>
    <message>
        <source>its library cannot be loaded</source>
        <translation>ihre Bibliothek kann nicht geladen werden</translation>
    </message>
    <message>
        <source>its library lacks its entry points</source>
        <translation>ihrer Bibliothek fehlen die Einstiegspunkte</translation>
    </message>
    <message>
        <source>it cannot be created</source>
        <translation>sie kann nicht erzeugt werden</translation>
    </message>
    <message>
        <source>--printer needs a printer&apos;s name</source>
        <translation>--printer braucht den Namen eines Druckers</translation>
    </message>
    <message>
        <source>--pdf needs the name of the PDF file to write</source>
        <translation>--pdf braucht den Namen der zu schreibenden PDF-Datei</translation>
    </message>
    <message>
        <source>--pdf and --printer cannot be given together</source>
        <translation>--pdf und --printer können nicht zusammen angegeben werden</translation>
    </message>
    <message>
        <source>--merge fills one label per record: no --count or --no-arrange</source>
        <translation>--merge füllt ein Etikett pro Datensatz: kein --count und kein --no-arrange</translation>
    </message>
    <message>
        <source>--first and --count need a template made for a label sheet</source>
        <translation>--first und --count brauchen eine Vorlage für einen Etikettenbogen</translation>
    </message>
    <message>
        <source>there is no printer named &apos;%1&apos; (printers: %2)</source>
        <translation>es gibt keinen Drucker namens &apos;%1&apos; (Drucker: %2)</translation>
    </message>
    <message>
        <source>the printing engine (%1) is not available: %2 (0x%3); printing needs an installation with its components registered (or --pdf)</source>
        <translation>das Druckmodul (%1) ist nicht verfügbar: %2 (0x%3); Drucken braucht eine Installation mit registrierten Komponenten (oder --pdf)</translation>
    </message>
    <message>
        <source>no printer is installed (--pdf writes a PDF file instead)</source>
        <translation>es ist kein Drucker installiert (--pdf schreibt stattdessen eine PDF-Datei)</translation>
    </message>
    <message>
        <source>sheet %1 of %2 at %3 dpi</source>
        <translation>Bogen %1 von %2 mit %3 dpi</translation>
    </message>
    <message>
        <source>cannot render: %1</source>
        <translation>Rendern nicht möglich: %1</translation>
    </message>
    <message>
        <source>the print job failed: %1</source>
        <translation>der Druckauftrag ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>the sheet has %1 labels; printing labels %2-%3</source>
        <translation>der Bogen hat %1 Etiketten; gedruckt werden die Etiketten %2-%3</translation>
    </message>
    <message>
        <source>rendering at %1 dpi and printing</source>
        <translation>Rendern mit %1 dpi und Drucken</translation>
    </message>
    <message>
        <source>no installation names its program folder; give the label folder with --folder</source>
        <translation>keine Installation nennt ihren Programmordner; geben Sie den Etikettenordner mit --folder an</translation>
    </message>
    <message>
        <source>cannot find the label folder &apos;%1&apos;</source>
        <translation>der Etikettenordner &apos;%1&apos; wurde nicht gefunden</translation>
    </message>
    <message>
        <source>no product matches</source>
        <translation>kein Produkt passt</translation>
    </message>
    <message>
        <source>qvbatch: done in %1 s</source>
        <translation>qvbatch: fertig in %1 s</translation>
    </message>
    <message>
        <source>cannot load the template &apos;%1&apos;: %2 (%3)</source>
        <translation>die Vorlage &apos;%1&apos; kann nicht geladen werden: %2 (%3)</translation>
    </message>
    <message>
        <source>qvbatch: unknown command &apos;%1&apos; (see &apos;qvbatch --help&apos;)
</source>
        <translation>qvbatch: unbekannter Befehl &apos;%1&apos; (siehe &apos;qvbatch --help&apos;)
</translation>
    </message>
    <message>
        <source>qvbatch: unknown option &apos;%1&apos; (see &apos;qvbatch --help&apos;)
</source>
        <translation>qvbatch: unbekannte Option &apos;%1&apos; (siehe &apos;qvbatch --help&apos;)
</translation>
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
    <name>qvmailer</name>
    <message>
        <source>No e-mail program is set up on this computer, so the picture cannot be sent from here.

Set up an e-mail program (for example Thunderbird or Evolution) as the desktop&apos;s program for e-mail and try again, or attach the picture to a message yourself. It is saved as:
%1</source>
        <translation>Auf diesem Computer ist kein E-Mail-Programm eingerichtet, daher kann das Bild nicht von hier aus gesendet werden.

Richten Sie ein E-Mail-Programm (zum Beispiel Thunderbird oder Evolution) als E-Mail-Programm der Arbeitsumgebung ein und versuchen Sie es erneut, oder hängen Sie das Bild selbst an eine Nachricht an. Es ist gespeichert unter:
%1</translation>
    </message>
    <message>
        <source>qvmailer is started by lumetrion with the arguments &quot;2&quot; and the picture to send.</source>
        <translation>qvmailer wird von lumetrion mit den Argumenten „2“ und dem zu sendenden Bild gestartet.</translation>
    </message>
    <message>
        <source>The picture to send cannot be found:
%1</source>
        <translation>Das zu sendende Bild wurde nicht gefunden:
%1</translation>
    </message>
    <message>
        <source>

(The desktop&apos;s mail helper xdg-email, of the package xdg-utils, is not installed.)</source>
        <translation>

(Das E-Mail-Hilfsprogramm der Arbeitsumgebung, xdg-email aus dem Paket xdg-utils, ist nicht installiert.)</translation>
    </message>
    <message>
        <source>The e-mail program could not be started: %1</source>
        <translation>Das E-Mail-Programm konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>The e-mail program ended with an error (%1). The picture is saved as:
%2</source>
        <translation>Das E-Mail-Programm wurde mit einem Fehler beendet (%1). Das Bild ist gespeichert unter:
%2</translation>
    </message>
    <message>
        <source>lumetrion e-mail</source>
        <translation>lumetrion E-Mail</translation>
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
    <message>
        <source>The printer name &quot;%1&quot; is too long for the calibration file.</source>
        <translation>Der Druckername „%1“ ist zu lang für die Kalibrierungsdatei.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot read the job file %1: %2</source>
        <translation>Die Auftragsdatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the printing system refused the job: %1</source>
        <translation>Das Drucksystem hat den Auftrag abgelehnt: %1</translation>
    </message>
    <message>
        <source>cannot read the job file: %1</source>
        <translation>Die Auftragsdatei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>the printing system did not accept the job: %1</source>
        <translation>Das Drucksystem hat den Auftrag nicht angenommen: %1</translation>
    </message>
    <message>
        <source>sending the job failed: %1</source>
        <translation>Das Senden des Auftrags ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>no temporary folder for the print job: %1</source>
        <translation>Kein temporärer Ordner für den Druckauftrag: %1</translation>
    </message>
    <message>
        <source>cannot start the print job file %1</source>
        <translation>Die Druckauftragsdatei %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the print job is not running</source>
        <translation>Der Druckauftrag läuft nicht</translation>
    </message>
    <message>
        <source>cannot finish the print job file %1</source>
        <translation>Die Druckauftragsdatei %1 kann nicht abgeschlossen werden</translation>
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
    <name>qvvideoplayer::PlayerWindow</name>
    <message>
        <source>Das Video kann nicht abgespielt werden: %1</source>
        <translation>Das Video kann nicht abgespielt werden: %1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Abspielen</source>
        <translation>Abspielen</translation>
    </message>
</context>
</TS>
