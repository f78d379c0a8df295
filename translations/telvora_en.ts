<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ms">
<context>
    <name>main</name>
    <message>
        <source>telvora: tiada bahasa &quot;%1&quot; dalam program ini; Bahasa Melayu digunakan (bahasa yang ada: %2)</source>
        <translation>telvora: this program has no language &quot;%1&quot;; Malay is used (the languages it has: %2)</translation>
    </message>
</context>
<context>
    <name>telvora::field::AmountField</name>
    <message>
        <source>&amp;Buat Asal</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>Buat S&amp;emula</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Potong</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Salin</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Tampal</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>&amp;Hapus</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Pilih Se&amp;mua</source>
        <translation>Select &amp;All</translation>
    </message>
</context>
<context>
    <name>telvora::splash::SplashWindow</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>telvora::thankyou::ThankYouWindow</name>
    <message>
        <source>Terima Kasih</source>
        <translation>Thank You</translation>
    </message>
    <message>
        <source>Keluar</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Sweet memory</source>
        <translation>Sweet memory</translation>
    </message>
</context>
<context>
    <name>telvora::tips::TipWindow</name>
    <message>
        <source>That the %1 file was not found? 

Create a text file named %1 using NotePad with 1 tip per line. Then place it in the same directory as the application. </source>
        <translation>That the %1 file was not found? 

Create a text file named %1 using NotePad with 1 tip per line. Then place it in the same directory as the application. </translation>
    </message>
    <message>
        <source>Fail %1 terlalu besar untuk dibaca. 

Simpan tip dalam fail teks yang lebih kecil bernama %1, 1 tip bagi setiap baris, di direktori yang sama dengan aplikasi. </source>
        <translation>The %1 file is too large to read. 

Keep the tips in a smaller text file named %1, 1 tip per line, in the same directory as the application. </translation>
    </message>
</context>
</TS>
