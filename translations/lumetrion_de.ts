<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AdvImgHolder</name>
    <message>
        <source>The container already holds 100 pictures; no more can be added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be stored.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BitmapWindow</name>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCalendarSheet</name>
    <message>
        <source>January</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>February</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>March</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>June</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>July</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>October</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>December</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>calender properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size &amp;&amp; position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>font &amp;&amp; color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year &amp;&amp; month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startposition X:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startposition Y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>calender width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>calender height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>angle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mirror horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mirror vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>landscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>day names:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>select font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>select font for the numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>select font for the day names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>select color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>select color for the numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>select color for the day names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>select color for sundays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>select background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sunday color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sunday:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>transparent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>short names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a number greater than 0 and at most 10000.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a number between -360 and 360.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CChoosers</name>
    <message>
        <source>The %1 is not installed, so it cannot be opened.
Please repeat the installation of the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>font dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>colour dialog</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CHeaderBar</name>
    <message>
        <source>wizard steps</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CImagePropertiesDialog</name>
    <message>
        <source>imageproperties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>startpoint X:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>startpoint Y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>angle :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>load image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a number greater than 0 and at most 10000.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMessageDialog</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPageEditor</name>
    <message>
        <source>New Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These pictures could not be loaded and were left out:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture in the clipboard cannot be used: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture %1 could not be loaded: %2. The previous picture stays.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPageFormatDialog</name>
    <message>
        <source>pageformat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portraet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>landscape</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPasswordDialog</name>
    <message>
        <source>Passworteingabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie Ihr Passwort ein:
(Maximale Länge 10 Stellen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte bestätigen Sie Ihr Passwort:
(Maximale Länge 10 Stellen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPrintTitleDialog</name>
    <message>
        <source>Enter Print header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie die Druck-
überschrift ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CStepBar</name>
    <message>
        <source>step %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTextEntryDialog</name>
    <message>
        <source>enter text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>textinput</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>refresh</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTextPropertiesDialog</name>
    <message>
        <source>textproperties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>startpoint X:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>startpoint Y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>angle :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fontsize:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>linedistance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left adjusted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>centerd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right adjusted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mirror horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mirror vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTextSizeBar</name>
    <message>
        <source>fontsize in mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>linedistance in %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>linedistance
in %</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CWizardState</name>
    <message>
        <source>There are no categories to choose from.
The category list of the installation is missing or empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose a template first, then click on &quot;continue&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The product selection is not installed.
Label templates by product cannot be chosen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The template &quot;%1&quot; could not be opened.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design could not be saved as &quot;%1&quot;.
%2
The design is still open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print wizzard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be placed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumetrion Druckvorlagen (*.lqd)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>enter new
text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enter a new text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>edit text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>edit the selected text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete the selected text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choose
font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choose the font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choose fontcolor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choose the colour of the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>load and insert image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paste from
clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paste a picture from the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete the selected image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>center horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>center vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>align left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>align right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>align top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>align bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>undo (Ctrl+Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>redo (Ctrl+Y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>previous step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>next step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quit printwizzard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>200 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>150 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>75 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>play sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save as
image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save your design as a picture file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>send design
by e-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>send your design as a picture by e-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate
Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>adjust
printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>adjust your printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start
printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to print your layout.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>rotate 90°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mirror horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mirror vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>adjust left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>adjust right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>edit text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>send to back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bring to front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>copy to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paste from clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rotate by 90°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete calender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>calender properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>send back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>send to front</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageCatalogue</name>
    <message>
        <source>Please insert a diskette in drive A:.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please insert a CD-Rom into the CD-Rom drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please insert a memorycard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error reading from the diskdrive. Please check, if the diskette has been inserted correctly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error reading from the cd-romdrive. Please check, if the CD-Rom has been inserted correctly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error reading the memorycard. Please check, if the card has been inserted correctly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No CD-Rom device found. The function cannot be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No device for memorycards found. The function cannot be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no scannerdriver installed. The function cannot be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No driver for digitalcameras installed. The function cannot be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch on the scanner and put the image on the scanner.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect your camera to the PC and switch it on. Enable the transfermode of your camera.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot establish a connection to the scanner. Please check if it is switch on and connected to your PC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot establish a connection to your camera. Please check if it is switched on and connected to your PC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you shure you want to quit ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vesko&apos;s lumetrion does not run with a resolution of less than 800x600 pixels. Please change the displaysettings of your PC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an image with the left mousebutton. To select several images, press also the button Strg on your keyboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please define the basepoint first, this function cannot work without a basepoint.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you shure, that you want to delete the selected image(s) ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No image can be deleted, because
you did not select any image.
Please select the images that you want tp delete by using the left mousebutton.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You did not select a file.
Please select a file first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The slideshow has finished.
Do you want to start it again ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have made changes to the image.
Do you want to save it ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No image is currently loaded.
Please load an image first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing error.
Check yur printer please.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No images are currently loaed.
We cannot save anything.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vesko&apos;s lumetrion needs a colodepth of at least 16 Bit (high color).
Please change the colordepth of your displaysettings to a higher value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when loading a file.
The process will be cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password is wrong.
The image cannot be opened.
Do You want to enter the password again ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error creating a MP3 decoder !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error openeing the MP3-outputchannel !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error creating the inputobject for MP3 !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error : cannot open inputchannel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have made changes to the slideshow.
Do you want to save yur changes ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file has been already loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load a slideshow first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong fileformat or wrong filename !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have made changes to the current image.
Do you want to save it ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File cannot be created !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You did not enter a subject !
Shall the e-mail be send anyway ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention: You did not enter a recipent !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error sending the e-mail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error sending number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save your text to the image ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder bin\tmp cannot be found or created !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder Emaildata cannot be found or created!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer installed.
Printing functions cannot be used !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The angle is out of range. The allowed range is fomr -20° to 20 ° from the horizontal or vertical axes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is nothing in the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting temporary file has been finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have made changes to the printlayout.
Do you want to save your changes ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printlyouot is empty. It cannot be saved. Enter at least one text or one image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This folder does not contain printlayouts. The folder cannot be changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This functino foes not work on encrypted images.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selelected adresses will be deleted. Are you shure ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mainmemory is full.
We cannot load more images.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mainmemory </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mainmemory is full.
All other images will be stored on the harddisk, but not loaded to memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No CD-Recorder device found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your CD-recorder does not support CD-RWs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning:
All data on the CD will be destroyed.
Are you shure ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The CD has been erased !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No text or image is currently selected.
Please select an image or text first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording has been finished successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIF-File could not be converted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIF-File could not be converted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select only one image !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An e-mail is currently being send.<byte value="xd"/>
 Please wait until this process has been finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currently e-mails are downloaded from the server.<byte value="xd"/>
 Please wait until this process has been finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading is in progress. Do you want to quit ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currently an e-mail is sent ! Do you really want to quit ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You haven&apos;t configured your internetconnection yet.<byte value="xd"/>
Please click on the menu options and the on account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred when sending the e-mail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred during download operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This function has not been released yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You did not enter a recipent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You did not enter a subject.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the files first, that you want to save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The existing file is writeprotected !<byte value="xd"/>
Please save the attachment to another directory<byte value="xd"/>
or use a different name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file may contain viruses.<byte value="xd"/>
 Open anyway ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot access file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot calculate filesize.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when loading the image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caluclation cannot be done, because temp-path is not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error searching internet-connections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an address from the list first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This address already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You did not enter a name or prename.<byte value="xd"/>
Please enter a name or press &quot;discard changes&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beim Laden des Videos ist ein Fehler aufgetreten.
Das Video kann nicht angezeigt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your printer has still not been calibrated. Do you still want to print ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sind Sie sicher, dass Sie alle
Bilder aus der Bestellliste entfernen möchten ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auf der Speicherkarte ist nicht genügend Platz. Bitte legen Sie eine Speicherkarte mit genügend Platz ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Schreiben auf die Speicherkarte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Bestellung wurde erfolgreich gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Funktion wird von Ihrem Fotofachhändler nicht unterstützt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ihre Bestellung hat mehr als 2,5 MB Daten. Wir empfehlen die Bestellung lieber auf eine CD zu brennen.

Soll die Bestellung trotzdem per E-Mail erfolgen ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben keine Bilder oder Videoclips ausgewählt.
Bitte wählen Sie mindestens ein Bild aus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben kein Bild markiert.
Bitte markieren Sie in der linken Liste zuerst ein Bild bevor Sie Bearbeitungsfunktionen anwenden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es gibt keine Änderungen, die rückgängig gemacht werden können.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben das Bild bisher
nicht verändert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben noch keine Bilder markiert. Bitte klicken Sie die Bilder mit der linken Maustaste und gedrückter Strg-Taste an.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es ist ein Problem beim CD-Brennen aufgetreten.
Als nächstes zeigen wir Ihnen Informationen zur Behebung von
CD-Brennproblemen an !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ObjectEdits</name>
    <message>
        <source>The text holds the character &quot;%1&quot;, which a design file cannot store. Please remove it or use another character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text is %1 characters long; a design file can store at most %2 characters (line breaks count as two).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureIntake</name>
    <message>
        <source>the picture is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the clipboard holds no picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the clipboard picture cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the clipboard picture is too large</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PromoTexts</name>
    <message>
        <source>What to do:

Choose a category.

Click on the &quot;next&quot; button.

If you doubleclick one of the thumbnails, we switch to the next step automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What to do:

Choose a template.

Click on the &quot;next&quot; button.

If you doubleclick one of the thumbnails, we switch to the next step automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What to do:

Add new texts or change the texts of the template.

Doubleclick a text to edit it. Drag it to move it, drag its corners to change its size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What to do:

Add your photos to the design.

Click on &quot;load and insert image&quot; and choose a picture. Drag it to move it, drag its corners to change its size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What to do:

Save your design to use it again later, save it as a picture or send it by e-mail.

Click on the &quot;next&quot; button to print it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before printing the first time, please calibrate your printer. Print Calibration files for vertical and horizontal calibration.

Then choose the printer and click on &quot;start printing&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StepTable</name>
    <message>
        <source>choose topic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choose subject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.Select Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Add text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. Add photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save / e-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5.Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6.Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print wizzard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dialogparts</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>notices</name>
    <message>
        <source>There is nothing in the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No text or image is currently selected.
Please select an image or text first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qvhues::HueWheel</name>
    <message>
        <source>Hue, saturation and brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left and right turn the hue, up and down change the saturation, Page Up and Page Down the brightness</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qvhues::RgbCube</name>
    <message>
        <source>RGB cube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R, G and B choose the component; the arrow keys raise or lower it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qvpromobar::PromoBarWidget</name>
    <message>
        <source>The sponsor&apos;s video cannot be played here.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qvpromoimages</name>
    <message>
        <source>The picture container is too short (%1 bytes) to hold its directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture container cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture container names %1 pictures; it can hold at most 100.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture %1 of the container lies outside the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture container ends early.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture %1 of the container is damaged (its length does not match the directory).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qvpromoimages::PromoContainer</name>
    <message>
        <source>The picture container holds no pictures.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture %1 of the container cannot be decoded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture container &quot;%1&quot; cannot be opened: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A picture container holds at most 100 pictures.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture container &quot;%1&quot; cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qvvideoplayer::PlayerWindow</name>
    <message>
        <source>Das Video kann nicht abgespielt werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
