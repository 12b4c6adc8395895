<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <extracomment>Window title of the About window.</extracomment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info &amp;sistema...</translation>
    </message>
    <message>
        <source>Twitter :</source>
        <translation>Twitter:</translation>
    </message>
    <message>
        <source>Facebook :</source>
        <translation>Facebook:</translation>
    </message>
    <message>
        <source>Website :</source>
        <translation>Sitio web:</translation>
    </message>
    <message>
        <source>Developed By :</source>
        <translation>Desarrollado por:</translation>
    </message>
    <message>
        <source>Carries out one task after a countdown: shows a message or starts a program of your choice when the time is up.</source>
        <translation>Ejecuta una tarea tras una cuenta atrás: muestra un mensaje o inicia el programa que elija cuando se acaba el tiempo.</translation>
    </message>
    <message>
        <source>Version %1  (%2)</source>
        <extracomment>%1 is the version number, %2 the release date (&quot;11 June 2014&quot;).</extracomment>
        <translation>Versión %1  (%2)</translation>
    </message>
    <message>
        <source>Warning: this program is provided as is &amp;&amp; without warranty of any kind. Use it at your own risk.</source>
        <extracomment>Shown as written: &quot;&amp;&amp;&quot; is not an access key here.</extracomment>
        <translation>Advertencia: este programa se proporciona tal cual y sin garantía de ningún tipo. Úselo bajo su propia responsabilidad.</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language of this translation as Qt names locales (de, pt_BR...): the month&apos;s name in the release date is written in it.</extracomment>
        <translation>es</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>The release date&apos;s format as QDate::toString reads it: d the day, MMMM the month&apos;s name, yyyy the year.</extracomment>
        <translation>d &apos;de&apos; MMMM &apos;de&apos; yyyy</translation>
    </message>
</context>
<context>
    <name>AuthorCard</name>
    <message>
        <source>Website :</source>
        <translation>Sitio web:</translation>
    </message>
    <message>
        <source>Twitter :</source>
        <translation>Twitter:</translation>
    </message>
    <message>
        <source>Facebook :</source>
        <translation>Facebook:</translation>
    </message>
    <message>
        <source>E-mail :</source>
        <translation>Correo:</translation>
    </message>
    <message>
        <source>Mobile # :</source>
        <translation>Móvil:</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Window title of the author&apos;s contact card, opened from the About window.</extracomment>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>BatchInterpreter</name>
    <message>
        <source>&quot;%1&quot; cannot be started: its path holds characters that the command interpreter cannot read (%2), and it has no short name without them.</source>
        <translation>No se puede iniciar «%1»: su ruta contiene caracteres que el intérprete de comandos no puede leer (%2) y no tiene un nombre corto sin ellos.</translation>
    </message>
</context>
<context>
    <name>BatchLauncher</name>
    <message>
        <source>Cannot create the folder &quot;%1&quot; for AppFile.bat: %2</source>
        <translation>No se puede crear la carpeta «%1» para AppFile.bat: %2</translation>
    </message>
    <message>
        <source>Cannot use the folder &quot;%1&quot; for AppFile.bat: %2</source>
        <translation>No se puede usar la carpeta «%1» para AppFile.bat: %2</translation>
    </message>
    <message>
        <source>it is a link, not a folder</source>
        <translation>es un enlace, no una carpeta</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>pertenece a otro usuario</translation>
    </message>
    <message>
        <source>other users can write to it</source>
        <translation>otros usuarios pueden escribir en ella</translation>
    </message>
    <message>
        <source>AppFile.bat is not written into &quot;%1&quot;: %2.</source>
        <translation>AppFile.bat no se escribe en «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot; for AppFile.bat.</source>
        <translation>No se puede crear la carpeta «%1» para AppFile.bat.</translation>
    </message>
    <message>
        <source>Cannot write AppFile.bat: the program folder &quot;%1&quot; is not this user&apos;s alone to write, and this user has no folder of their own.</source>
        <translation>No se puede escribir AppFile.bat: en la carpeta del programa «%1» no escribe solo este usuario, y este usuario no tiene una carpeta propia.</translation>
    </message>
    <message>
        <source>Cannot start the batch runner: %1</source>
        <translation>No se puede iniciar el ejecutor de archivos por lotes: %1</translation>
    </message>
    <message>
        <source>The program path is too long: it takes %1 bytes, and a program path can take at most %2 bytes.</source>
        <translation>La ruta del programa es demasiado larga: ocupa %1 bytes, y una ruta de programa puede ocupar como máximo %2 bytes.</translation>
    </message>
    <message>
        <source>Cannot start &quot;%1&quot;: the program path holds a line break, and the batch file holds one line</source>
        <translation>No se puede iniciar «%1»: la ruta del programa contiene un salto de línea, y el archivo por lotes tiene una sola línea</translation>
    </message>
    <message>
        <source>Cannot start &quot;%1&quot;: the batch runner ended before it started the program</source>
        <translation>No se puede iniciar «%1»: el ejecutor de archivos por lotes terminó antes de iniciar el programa</translation>
    </message>
    <message>
        <source>No such file in the program folder or on PATH</source>
        <extracomment>Why a program typed without a folder could not be started.</extracomment>
        <translation>No existe ese archivo en la carpeta del programa ni en el PATH</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>Why a program could not be started: the path names a device, a pipe or the like.</extracomment>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>its line is longer than 32 KiB</source>
        <extracomment>Why AppFile.bat could not be read: its one line is too long. KiB: kibibytes.</extracomment>
        <translation>su línea supera los 32 KiB</translation>
    </message>
    <message>
        <source>its line holds a NUL byte</source>
        <extracomment>Why AppFile.bat could not be read: its line holds a zero byte.</extracomment>
        <translation>su línea contiene un byte NUL</translation>
    </message>
    <message>
        <source>its line is not one quoted path</source>
        <extracomment>Why AppFile.bat could not be read: its line is not one path in double quotes.</extracomment>
        <translation>su línea no es una sola ruta entre comillas</translation>
    </message>
    <message>
        <source>cannot determine the program folder: %1</source>
        <translation>no se puede determinar la carpeta del programa: %1</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file, %2 why it could not be read.</extracomment>
        <translation>No se puede leer «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: no program to open documents was found (xdg-open: %2)</source>
        <extracomment>%1 is a document; no program to open it with was found. %2 is the system&apos;s reason.</extracomment>
        <translation>No se puede abrir «%1»: no se encontró ningún programa para abrir documentos (xdg-open: %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no program</source>
        <extracomment>%1 is AppFile.bat, whose line is empty.</extracomment>
        <translation>«%1» no nombra ningún programa</translation>
    </message>
    <message>
        <source>The command interpreter does not recognise it as a program</source>
        <extracomment>Why a program could not be started: cmd.exe does not take the file for one.</extracomment>
        <translation>El intérprete de comandos no lo reconoce como programa</translation>
    </message>
    <message>
        <source>The command interpreter could not start it</source>
        <extracomment>Why a program could not be started: cmd.exe failed without saying why.</extracomment>
        <translation>El intérprete de comandos no pudo iniciarlo</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows a message or starts a program after a countdown.</source>
        <translation>Muestra un mensaje o inicia un programa tras una cuenta atrás.</translation>
    </message>
    <message>
        <source>Runs on the Qt platform plugin &lt;name&gt;: xcb (X11) or wayland. Without it the program runs as an X client whenever an X display is at hand.</source>
        <extracomment>Help of the -platform option; keep &lt;name&gt;, xcb, X11 and wayland as they are.</extracomment>
        <translation>Se ejecuta con el complemento de plataforma de Qt &lt;name&gt;: xcb (X11) o wayland. Sin esta opción, el programa se ejecuta como cliente X siempre que haya una pantalla X disponible.</translation>
    </message>
    <message>
        <source>The language follows the desktop&apos;s; to start it in another one, set LANGUAGE: LANGUAGE=de %1</source>
        <translation>El idioma sigue al del escritorio; para iniciarlo en otro, defina LANGUAGE: LANGUAGE=de %1</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>Time Remaining for Task %1</source>
        <extracomment>The line under the window while a task counts down; %1 is the time left, as 00:04:59.</extracomment>
        <translation>Tiempo restante para la tarea: %1</translation>
    </message>
</context>
<context>
    <name>FileService</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>No se puede escribir «%1»: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: another process has locked it</source>
        <translation>No se puede escribir «%1»: otro proceso lo ha bloqueado</translation>
    </message>
    <message>
        <source>it keeps being replaced while it is opened</source>
        <translation>se reemplaza una y otra vez mientras se abre</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <extracomment>Why a file is refused: its name is a link to somewhere else.</extracomment>
        <translation>es un enlace simbólico</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <extracomment>Why a file is refused: its name is a folder.</extracomment>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <extracomment>Why a file is refused: another user owns it.</extracomment>
        <translation>pertenece a otro usuario</translation>
    </message>
    <message>
        <source>it has other hard links, and writing it would change them too</source>
        <extracomment>Why a file is refused for writing: the same file has other names as well.</extracomment>
        <translation>tiene otros enlaces duros, que también cambiarían al escribirlo</translation>
    </message>
</context>
<context>
    <name>LinkLabels</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;About</source>
        <extracomment>Menu title; its access key may be the same as a caption&apos;s in the window (the caption wins).</extracomment>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>About &amp;Orvik Task Scheduler</source>
        <extracomment>Menu item that opens the About window; the program&apos;s name stays as it is.</extracomment>
        <translation>Acerca de &amp;Orvik Task Scheduler</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>Button that starts the countdown; about 9 characters fit. Access keys (&amp;) are unique among the main window&apos;s captions.</extracomment>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>OK&apos;s caption while a task counts down; about 9 characters fit.</extracomment>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>%1 arrows</source>
        <extracomment>Spoken name of a period field&apos;s up-down arrows; %1 is the field&apos;s label, as &quot;HH:&quot;.</extracomment>
        <translation>flechas de %1</translation>
    </message>
    <message>
        <source>%1 up</source>
        <extracomment>Spoken name of a period field&apos;s up arrow; %1 is the field&apos;s label, as &quot;HH:&quot;.</extracomment>
        <translation>%1 arriba</translation>
    </message>
    <message>
        <source>%1 down</source>
        <extracomment>Spoken name of a period field&apos;s down arrow; %1 is the field&apos;s label, as &quot;HH:&quot;.</extracomment>
        <translation>%1 abajo</translation>
    </message>
    <message>
        <source>Period</source>
        <extracomment>Title of the frame around the hours, minutes and seconds fields.</extracomment>
        <translation>Período</translation>
    </message>
    <message>
        <source>&amp;SS:</source>
        <extracomment>Label in front of the seconds field: two or three letters and a colon.</extracomment>
        <translation>&amp;SS:</translation>
    </message>
    <message>
        <source>&amp;MM:</source>
        <extracomment>Label in front of the minutes field: two or three letters and a colon.</extracomment>
        <translation>&amp;MM:</translation>
    </message>
    <message>
        <source>&amp;HH:</source>
        <extracomment>Label in front of the hours field: two or three letters and a colon.</extracomment>
        <translation>&amp;HH:</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Button that ends the program; about 9 characters fit.</extracomment>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <source>Choose Action</source>
        <extracomment>Title of the frame with the two actions to choose from.</extracomment>
        <translation>Elegir acción</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <extracomment>Button that opens the file dialog to pick the program; about 9 characters fit.</extracomment>
        <translation>E&amp;xaminar...</translation>
    </message>
    <message>
        <source>&amp;Display a Message</source>
        <translation>M&amp;ostrar un mensaje</translation>
    </message>
    <message>
        <source>S&amp;tart a Program</source>
        <translation>&amp;Iniciar un programa</translation>
    </message>
    <message>
        <source>Mess&amp;age Text :</source>
        <extracomment>Label left of the message text field; about 14 characters fit.</extracomment>
        <translation>T&amp;exto:</translation>
    </message>
    <message>
        <source>M&amp;essage Title :</source>
        <extracomment>Label left of the message title field; about 14 characters fit.</extracomment>
        <translation>&amp;Título:</translation>
    </message>
    <message>
        <source>&amp;Program :</source>
        <extracomment>Label left of the program path field; about 10 characters fit.</extracomment>
        <translation>&amp;Programa:</translation>
    </message>
    <message>
        <source>Time Remaining For Task </source>
        <translation>Tiempo restante para la tarea: </translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Error</source>
        <extracomment>Title of the box that reports why a program could not be started or picked.</extracomment>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>ProcessStarter</name>
    <message>
        <source>Cannot start &quot;%1&quot;: handing on descriptors is not done on Windows.</source>
        <translation>No se puede iniciar «%1»: en Windows no se pasan descriptores de archivo.</translation>
    </message>
    <message>
        <source>Cannot start &quot;%1&quot;: %2</source>
        <translation>No se puede iniciar «%1»: %2</translation>
    </message>
</context>
<context>
    <name>ProgramBrowse</name>
    <message>
        <source>All Files (*.*)</source>
        <extracomment>File type filters of the dialog that picks the program; keep the patterns in brackets.</extracomment>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Executable Files (*.exe)</source>
        <translation>Archivos ejecutables (*.exe)</translation>
    </message>
    <message>
        <source>Select a Program</source>
        <extracomment>Title of the file dialog that picks the program to start.</extracomment>
        <translation>Seleccionar un programa</translation>
    </message>
</context>
<context>
    <name>ProgramPath</name>
    <message>
        <source>The program path is too long: it has %1 characters, and the command interpreter starts a program by a path of at most %2 characters.</source>
        <translation>La ruta del programa es demasiado larga: tiene %1 caracteres y el intérprete de comandos inicia un programa con una ruta de %2 caracteres como máximo.</translation>
    </message>
</context>
<context>
    <name>SysInfoLauncher</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <extracomment>Message box text when the System Info button finds no system information tool.</extracomment>
        <translation>La información del sistema no está disponible en este momento</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>Operation not permitted</source>
        <translation>Operación no permitida</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>No existe el archivo o la carpeta</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Error de entrada/salida</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>No existe el dispositivo o la dirección</translation>
    </message>
    <message>
        <source>Argument list too long</source>
        <translation>Lista de argumentos demasiado larga</translation>
    </message>
    <message>
        <source>Exec format error</source>
        <translation>Formato de ejecutable no válido</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>Recurso no disponible temporalmente</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>No se puede asignar memoria</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Dispositivo o recurso ocupado</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>El archivo ya existe</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>No es una carpeta</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Es una carpeta</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Demasiados archivos abiertos en el sistema</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Archivo de texto ocupado</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Archivo demasiado grande</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>No queda espacio en el dispositivo</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistema de archivos de solo lectura</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nombre de archivo demasiado largo</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Demasiados niveles de enlaces simbólicos</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Cuota de disco excedida</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>Descriptor de archivo obsoleto</translation>
    </message>
</context>
<context>
    <name>TaskView</name>
    <message>
        <source>Are you sure you want to cancel the task?</source>
        <extracomment>Asked on Cancel, Exit or closing the window while a task counts down; answered Yes or No.</extracomment>
        <translation>¿Seguro que desea cancelar la tarea?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Title of the box that asks whether to cancel the task.</extracomment>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
