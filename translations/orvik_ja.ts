<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <extracomment>Window title of the About window.</extracomment>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>システム情報(&amp;S)...</translation>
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
        <translation>Web サイト:</translation>
    </message>
    <message>
        <source>Developed By :</source>
        <translation>開発者:</translation>
    </message>
    <message>
        <source>Carries out one task after a countdown: shows a message or starts a program of your choice when the time is up.</source>
        <translation>カウントダウンの後にタスクを 1 つ実行します。時間になると、メッセージを表示するか、選んだプログラムを起動します。</translation>
    </message>
    <message>
        <source>Version %1  (%2)</source>
        <extracomment>%1 is the version number, %2 the release date (&quot;11 June 2014&quot;).</extracomment>
        <translation>バージョン %1  (%2)</translation>
    </message>
    <message>
        <source>Warning: this program is provided as is &amp;&amp; without warranty of any kind. Use it at your own risk.</source>
        <extracomment>Shown as written: &quot;&amp;&amp;&quot; is not an access key here.</extracomment>
        <translation>警告: このプログラムは現状のまま提供され、いかなる保証もありません。ご自身の責任でお使いください。</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language of this translation as Qt names locales (de, pt_BR...): the month&apos;s name in the release date is written in it.</extracomment>
        <translation>ja</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>The release date&apos;s format as QDate::toString reads it: d the day, MMMM the month&apos;s name, yyyy the year.</extracomment>
        <translation>yyyy年M月d日</translation>
    </message>
</context>
<context>
    <name>AuthorCard</name>
    <message>
        <source>Website :</source>
        <translation>Web サイト:</translation>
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
        <translation>メール:</translation>
    </message>
    <message>
        <source>Mobile # :</source>
        <translation>携帯電話:</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Window title of the author&apos;s contact card, opened from the About window.</extracomment>
        <translation>作者について</translation>
    </message>
</context>
<context>
    <name>BatchInterpreter</name>
    <message>
        <source>&quot;%1&quot; cannot be started: its path holds characters that the command interpreter cannot read (%2), and it has no short name without them.</source>
        <translation>「%1」を起動できません: パスにコマンド インタープリターが読み取れない文字 (%2) が含まれており、それらを含まない短い名前もありません。</translation>
    </message>
</context>
<context>
    <name>BatchLauncher</name>
    <message>
        <source>Cannot create the folder &quot;%1&quot; for AppFile.bat: %2</source>
        <translation>AppFile.bat 用のフォルダー &quot;%1&quot; を作成できません: %2</translation>
    </message>
    <message>
        <source>Cannot use the folder &quot;%1&quot; for AppFile.bat: %2</source>
        <translation>AppFile.bat 用のフォルダー &quot;%1&quot; を使用できません: %2</translation>
    </message>
    <message>
        <source>it is a link, not a folder</source>
        <translation>フォルダーではなくリンクです</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>フォルダーではありません</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>別のユーザーが所有しています</translation>
    </message>
    <message>
        <source>other users can write to it</source>
        <translation>ほかのユーザーが書き込めます</translation>
    </message>
    <message>
        <source>AppFile.bat is not written into &quot;%1&quot;: %2.</source>
        <translation>AppFile.bat は &quot;%1&quot; に書き込まれません: %2。</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot; for AppFile.bat.</source>
        <translation>AppFile.bat 用のフォルダー &quot;%1&quot; を作成できません。</translation>
    </message>
    <message>
        <source>Cannot write AppFile.bat: the program folder &quot;%1&quot; is not this user&apos;s alone to write, and this user has no folder of their own.</source>
        <translation>AppFile.bat を書き込めません: プログラムのフォルダー &quot;%1&quot; にはこのユーザー以外も書き込めます。また、このユーザー専用のフォルダーがありません。</translation>
    </message>
    <message>
        <source>Cannot start the batch runner: %1</source>
        <translation>バッチ実行プログラムを起動できません: %1</translation>
    </message>
    <message>
        <source>The program path is too long: it takes %1 bytes, and a program path can take at most %2 bytes.</source>
        <translation>プログラムのパスが長すぎます: %1 バイトありますが、プログラムのパスは最大 %2 バイトまでです。</translation>
    </message>
    <message>
        <source>Cannot start &quot;%1&quot;: the program path holds a line break, and the batch file holds one line</source>
        <translation>&quot;%1&quot; を起動できません: プログラムのパスに改行が含まれていますが、バッチ ファイルは 1 行だけです</translation>
    </message>
    <message>
        <source>Cannot start &quot;%1&quot;: the batch runner ended before it started the program</source>
        <translation>&quot;%1&quot; を起動できません: バッチ実行プログラムがプログラムを起動する前に終了しました</translation>
    </message>
    <message>
        <source>No such file in the program folder or on PATH</source>
        <extracomment>Why a program typed without a folder could not be started.</extracomment>
        <translation>プログラムのフォルダーにも PATH にもそのファイルがありません</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>Why a program could not be started: the path names a device, a pipe or the like.</extracomment>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>its line is longer than 32 KiB</source>
        <extracomment>Why AppFile.bat could not be read: its one line is too long. KiB: kibibytes.</extracomment>
        <translation>行が 32 KiB を超えています</translation>
    </message>
    <message>
        <source>its line holds a NUL byte</source>
        <extracomment>Why AppFile.bat could not be read: its line holds a zero byte.</extracomment>
        <translation>行に NUL バイトが含まれています</translation>
    </message>
    <message>
        <source>its line is not one quoted path</source>
        <extracomment>Why AppFile.bat could not be read: its line is not one path in double quotes.</extracomment>
        <translation>行が引用符で囲んだ一つのパスではありません</translation>
    </message>
    <message>
        <source>cannot determine the program folder: %1</source>
        <translation>プログラムのフォルダーを特定できません: %1</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file, %2 why it could not be read.</extracomment>
        <translation>&quot;%1&quot; を読み取れません: %2</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: no program to open documents was found (xdg-open: %2)</source>
        <extracomment>%1 is a document; no program to open it with was found. %2 is the system&apos;s reason.</extracomment>
        <translation>&quot;%1&quot; を開けません: 文書を開くプログラムが見つかりません (xdg-open: %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no program</source>
        <extracomment>%1 is AppFile.bat, whose line is empty.</extracomment>
        <translation>&quot;%1&quot; にプログラムが書かれていません</translation>
    </message>
    <message>
        <source>The command interpreter does not recognise it as a program</source>
        <extracomment>Why a program could not be started: cmd.exe does not take the file for one.</extracomment>
        <translation>コマンド インタープリターがプログラムとして認識しません</translation>
    </message>
    <message>
        <source>The command interpreter could not start it</source>
        <extracomment>Why a program could not be started: cmd.exe failed without saying why.</extracomment>
        <translation>コマンド インタープリターが起動できませんでした</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows a message or starts a program after a countdown.</source>
        <translation>カウントダウンの後にメッセージを表示するか、プログラムを起動します。</translation>
    </message>
    <message>
        <source>Runs on the Qt platform plugin &lt;name&gt;: xcb (X11) or wayland. Without it the program runs as an X client whenever an X display is at hand.</source>
        <extracomment>Help of the -platform option; keep &lt;name&gt;, xcb, X11 and wayland as they are.</extracomment>
        <translation>Qt のプラットフォーム プラグイン &lt;name&gt; で実行します: xcb (X11) または wayland。このオプションがない場合、X ディスプレイを使用できるときは常に X クライアントとして実行します。</translation>
    </message>
    <message>
        <source>The language follows the desktop&apos;s; to start it in another one, set LANGUAGE: LANGUAGE=de %1</source>
        <translation>言語はデスクトップの設定に従います。別の言語で起動するには LANGUAGE を指定します: LANGUAGE=de %1</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>Time Remaining for Task %1</source>
        <extracomment>The line under the window while a task counts down; %1 is the time left, as 00:04:59.</extracomment>
        <translation>タスク実行までの残り時間: %1</translation>
    </message>
</context>
<context>
    <name>FileService</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; に書き込めません: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: another process has locked it</source>
        <translation>&quot;%1&quot; に書き込めません: 別のプロセスがロックしています</translation>
    </message>
    <message>
        <source>it keeps being replaced while it is opened</source>
        <translation>開くたびに置き換えられています</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <extracomment>Why a file is refused: its name is a link to somewhere else.</extracomment>
        <translation>シンボリックリンクです</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <extracomment>Why a file is refused: its name is a folder.</extracomment>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <extracomment>Why a file is refused: another user owns it.</extracomment>
        <translation>別のユーザーが所有しています</translation>
    </message>
    <message>
        <source>it has other hard links, and writing it would change them too</source>
        <extracomment>Why a file is refused for writing: the same file has other names as well.</extracomment>
        <translation>他のハードリンクがあり、書き込むとそれらも変わってしまいます</translation>
    </message>
</context>
<context>
    <name>LinkLabels</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;About</source>
        <extracomment>Menu title; its access key may be the same as a caption&apos;s in the window (the caption wins).</extracomment>
        <translation>バージョン情報(&amp;V)</translation>
    </message>
    <message>
        <source>About &amp;Orvik Task Scheduler</source>
        <extracomment>Menu item that opens the About window; the program&apos;s name stays as it is.</extracomment>
        <translation>Orvik Task Scheduler のバージョン情報(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>Button that starts the countdown; about 9 characters fit. Access keys (&amp;) are unique among the main window&apos;s captions.</extracomment>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>OK&apos;s caption while a task counts down; about 9 characters fit.</extracomment>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>%1 arrows</source>
        <extracomment>Spoken name of a period field&apos;s up-down arrows; %1 is the field&apos;s label, as &quot;HH:&quot;.</extracomment>
        <translation>%1 の矢印</translation>
    </message>
    <message>
        <source>%1 up</source>
        <extracomment>Spoken name of a period field&apos;s up arrow; %1 is the field&apos;s label, as &quot;HH:&quot;.</extracomment>
        <translation>%1 増やす</translation>
    </message>
    <message>
        <source>%1 down</source>
        <extracomment>Spoken name of a period field&apos;s down arrow; %1 is the field&apos;s label, as &quot;HH:&quot;.</extracomment>
        <translation>%1 減らす</translation>
    </message>
    <message>
        <source>Period</source>
        <extracomment>Title of the frame around the hours, minutes and seconds fields.</extracomment>
        <translation>待ち時間</translation>
    </message>
    <message>
        <source>&amp;SS:</source>
        <extracomment>Label in front of the seconds field: two or three letters and a colon.</extracomment>
        <translation>秒(&amp;S):</translation>
    </message>
    <message>
        <source>&amp;MM:</source>
        <extracomment>Label in front of the minutes field: two or three letters and a colon.</extracomment>
        <translation>分(&amp;M):</translation>
    </message>
    <message>
        <source>&amp;HH:</source>
        <extracomment>Label in front of the hours field: two or three letters and a colon.</extracomment>
        <translation>時(&amp;H):</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Button that ends the program; about 9 characters fit.</extracomment>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Choose Action</source>
        <extracomment>Title of the frame with the two actions to choose from.</extracomment>
        <translation>動作の選択</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <extracomment>Button that opens the file dialog to pick the program; about 9 characters fit.</extracomment>
        <translation>参照(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Display a Message</source>
        <translation>メッセージを表示(&amp;D)</translation>
    </message>
    <message>
        <source>S&amp;tart a Program</source>
        <translation>プログラムを起動(&amp;T)</translation>
    </message>
    <message>
        <source>Mess&amp;age Text :</source>
        <extracomment>Label left of the message text field; about 14 characters fit.</extracomment>
        <translation>本文(&amp;A):</translation>
    </message>
    <message>
        <source>M&amp;essage Title :</source>
        <extracomment>Label left of the message title field; about 14 characters fit.</extracomment>
        <translation>タイトル(&amp;E):</translation>
    </message>
    <message>
        <source>&amp;Program :</source>
        <extracomment>Label left of the program path field; about 10 characters fit.</extracomment>
        <translation>プログラム(&amp;P):</translation>
    </message>
    <message>
        <source>Time Remaining For Task </source>
        <translation>タスク実行までの残り時間: </translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Error</source>
        <extracomment>Title of the box that reports why a program could not be started or picked.</extracomment>
        <translation>エラー</translation>
    </message>
</context>
<context>
    <name>ProcessStarter</name>
    <message>
        <source>Cannot start &quot;%1&quot;: handing on descriptors is not done on Windows.</source>
        <translation>&quot;%1&quot; を起動できません: Windows では記述子を引き継げません。</translation>
    </message>
    <message>
        <source>Cannot start &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; を起動できません: %2</translation>
    </message>
</context>
<context>
    <name>ProgramBrowse</name>
    <message>
        <source>All Files (*.*)</source>
        <extracomment>File type filters of the dialog that picks the program; keep the patterns in brackets.</extracomment>
        <translation>すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>Executable Files (*.exe)</source>
        <translation>実行可能ファイル (*.exe)</translation>
    </message>
    <message>
        <source>Select a Program</source>
        <extracomment>Title of the file dialog that picks the program to start.</extracomment>
        <translation>プログラムの選択</translation>
    </message>
</context>
<context>
    <name>ProgramPath</name>
    <message>
        <source>The program path is too long: it has %1 characters, and the command interpreter starts a program by a path of at most %2 characters.</source>
        <translation>プログラムのパスが長すぎます: %1 文字ありますが、コマンド インタープリターが起動できるのは最大 %2 文字のパスのプログラムです。</translation>
    </message>
</context>
<context>
    <name>SysInfoLauncher</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <extracomment>Message box text when the System Info button finds no system information tool.</extracomment>
        <translation>システム情報は現在利用できません</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>Operation not permitted</source>
        <translation>許可されていない操作です</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>そのようなファイルやフォルダーはありません</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>入出力エラーです</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>そのようなデバイスやアドレスはありません</translation>
    </message>
    <message>
        <source>Argument list too long</source>
        <translation>引数リストが長すぎます</translation>
    </message>
    <message>
        <source>Exec format error</source>
        <translation>実行形式が正しくありません</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>リソースが一時的に利用できません</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>メモリーを確保できません</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>許可がありません</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>デバイスまたはリソースが使用中です</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>ファイルが存在します</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>フォルダーではありません</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>システム全体で開いているファイルが多すぎます</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>開いているファイルが多すぎます</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>テキストファイルが使用中です</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>ファイルが大きすぎます</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>デバイスに空き領域がありません</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>読み取り専用のファイルシステムです</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>ファイル名が長すぎます</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>シンボリックリンクの階層が多すぎます</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>ディスク割り当て量を超えました</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>古いファイルハンドルです</translation>
    </message>
</context>
<context>
    <name>TaskView</name>
    <message>
        <source>Are you sure you want to cancel the task?</source>
        <extracomment>Asked on Cancel, Exit or closing the window while a task counts down; answered Yes or No.</extracomment>
        <translation>タスクをキャンセルしますか?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Title of the box that asks whether to cancel the task.</extracomment>
        <translation>キャンセル</translation>
    </message>
</context>
</TS>
