<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ms">
<context>
    <name>telvora::app::CommandLine</name>
    <message>
        <source>Mengira zakat pendapatan setahun.</source>
        <translation>Works out the zakat due on a year&apos;s income.</translation>
    </message>
    <message>
        <source>kod</source>
        <translation>code</translation>
    </message>
    <message>
        <source>telvora: tiada bahasa &quot;%1&quot; dalam program ini; Bahasa Melayu digunakan (bahasa yang ada: %2)</source>
        <translation>telvora: this program has no language &quot;%1&quot;; Malay is used (the languages it has: %2)</translation>
    </message>
    <message>
        <source>Argumen yang tidak dijangka: %1.</source>
        <translation>Unexpected arguments: %1.</translation>
    </message>
    <message>
        <source>Lihat &quot;telvora --help&quot;.</source>
        <translation>See &quot;telvora --help&quot;.</translation>
    </message>
    <message>
        <source>Bahasa tetingkap: %1. Tanpa pilihan ini, tetapan Language dalam [Options]; jika tiada, Bahasa Melayu. Tanpa kod: senarai bahasa.</source>
        <translation>The language of the windows: %1. Without this option, the Language setting in [Options]; without that, Malay. Without a code: the list of languages.</translation>
    </message>
</context>
<context>
    <name>telvora::calculator::CalculatorWindow</name>
    <message>
        <source>Jika pendapatan kurang dari paras nisab (Nov 2001 = RM2,961.98). maka tidak dikenakan zakat. Jika lebih dari nisab, dikenakan zakat.</source>
        <translation>If the income is below the nisab level (Nov 2001 = RM2,961.98), no zakat is due. If it is above the nisab, zakat is due.</translation>
    </message>
    <message>
        <source>Kira</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>Pengarang</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Padam</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Keluar</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Cetak Data</source>
        <translation>Print Data</translation>
    </message>
    <message>
        <source>Cetak Form</source>
        <translation>Print Form</translation>
    </message>
    <message>
        <source>Kalkulator Telvora ::</source>
        <translation>Telvora Calculator ::</translation>
    </message>
    <message>
        <source>Terlalu besar</source>
        <translation>Too large</translation>
    </message>
    <message>
        <source>Semua ruangan dikosongkan.</source>
        <translation>All fields cleared.</translation>
    </message>
    <message>
        <source>Tel: </source>
        <translation>Tel: </translation>
    </message>
    <message>
        <source>E-mail: </source>
        <translation>E-mail: </translation>
    </message>
    <message>
        <source>A. Pendapatan Dari Semua Sumber (Setahun)</source>
        <translation>A. Income from All Sources (Yearly)</translation>
    </message>
    <message>
        <source>B. Perbelanjaan Yang Dibenarkan (Setahun)</source>
        <translation>B. Allowed Spending (Yearly)</translation>
    </message>
    <message>
        <source>Gaji</source>
        <translation>Salary</translation>
    </message>
    <message>
        <source>Elaun</source>
        <translation>Allowances</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Diri</source>
        <translation>Self</translation>
    </message>
    <message>
        <source>Isteri</source>
        <translation>Wife</translation>
    </message>
    <message>
        <source>Anak-anak</source>
        <translation>Children</translation>
    </message>
    <message>
        <source>Pemberian Ibu bapa</source>
        <translation>Gifts to Parents</translation>
    </message>
    <message>
        <source>Caruman KWSP</source>
        <translation>EPF Contributions</translation>
    </message>
    <message>
        <source>Caruman Tabung Haji</source>
        <translation>Tabung Haji Savings</translation>
    </message>
    <message>
        <source>Caruman kepada institusi / koperasi
yang telah memberi zakat bagi pihak
ahli.</source>
        <translation>Paid to an institution / co-op
that has paid zakat on behalf of its
members.</translation>
    </message>
    <message>
        <source>JUMLAH</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>C. Pendapatan Bersih Yang Layak Dizakat (A-B)</source>
        <translation>C. Net Income Liable to Zakat (A-B)</translation>
    </message>
    <message>
        <source>Zakat Yang Wajib Dibayar</source>
        <translation>Zakat Payable</translation>
    </message>
    <message>
        <source>JUMLAH YANG DIKENAKAN ZAKAT</source>
        <translation>TOTAL LIABLE TO ZAKAT</translation>
    </message>
    <message>
        <source>Teks itu terlalu panjang untuk ruangan ini: ruangan akan memegang %1 aksara, sedangkan ia boleh memegang paling banyak %2. Tiada apa-apa yang diubah.</source>
        <translation>That text is too long for this field: the field would hold %1 characters, and it holds at most %2. Nothing was changed.</translation>
    </message>
</context>
<context>
    <name>telvora::calculator::Statement</name>
    <message>
        <source>  Gaji</source>
        <translation>  Salary</translation>
    </message>
    <message>
        <source>  Elaun</source>
        <translation>  Allowances</translation>
    </message>
    <message>
        <source>  Bonus</source>
        <translation>  Bonus</translation>
    </message>
    <message>
        <source>  Diri</source>
        <translation>  Self</translation>
    </message>
    <message>
        <source>  Isteri</source>
        <translation>  Wife</translation>
    </message>
    <message>
        <source>  Anak-anak</source>
        <translation>  Children</translation>
    </message>
    <message>
        <source>  Pemberian Ibu-bapa</source>
        <translation>  Gifts to Parents</translation>
    </message>
    <message>
        <source>  Caruman KWSP</source>
        <translation>  EPF Contributions</translation>
    </message>
    <message>
        <source>  Caruman Tabung Haji</source>
        <translation>  Tabung Haji Savings</translation>
    </message>
    <message>
        <source>Caruman kpd institusi yg mbayar zakat utk ahli</source>
        <translation>Paid to institutions that pay members&apos; zakat</translation>
    </message>
    <message>
        <source>  JUMLAH </source>
        <translation>  TOTAL </translation>
    </message>
    <message>
        <source>JUMLAH</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>    RM2961.98) maka tidak dikenakan zakat</source>
        <extracomment>The end of the statement&apos;s note on the nisab, which begins on the line above.</extracomment>
        <translation>    RM2961.98), no zakat is due</translation>
    </message>
    <message>
        <source>   JUMLAH YANG KENA ZAKAT</source>
        <translation>   TOTAL LIABLE TO ZAKAT</translation>
    </message>
    <message>
        <source>C. Pendapatan Bersih Yang layak Dizakat ( A-B)</source>
        <translation>C. Net Income Liable to Zakat ( A-B)</translation>
    </message>
    <message>
        <source>    Jika pendapatan kurang dari paras nisab (Nov 2001 =</source>
        <translation>    If the income is below the nisab (Nov 2001 =</translation>
    </message>
    <message>
        <source>---------------------------------- Pengarang -------------------------------------</source>
        <translation>----------------------------------- Author ---------------------------------------</translation>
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
    <name>telvora::printing::messages</name>
    <message>
        <source>Cetak</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Penyata ini mengandungi %1 halaman kerana ada medan yang sangat panjang. Cetak kesemua %1 halaman?</source>
        <translation>This statement has %1 pages because a field is very long. Print all %1 pages?</translation>
    </message>
    <message>
        <source>Penyata dihantar ke pencetak.</source>
        <translation>The statement was sent to the printer.</translation>
    </message>
    <message>
        <source>&amp;Ya</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Tidak</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Gambar tetingkap dihantar ke pencetak.</source>
        <translation>The picture of the window was sent to the printer.</translation>
    </message>
    <message>
        <source>Tiada pencetak lalai. Pasang atau pilih pencetak lalai, kemudian cuba lagi.</source>
        <translation>There is no default printer. Install or choose a default printer, then try again.</translation>
    </message>
    <message>
        <source>Pencetak &quot;%1&quot; tidak dapat memulakan cetakan.</source>
        <translation>The printer &quot;%1&quot; could not start printing.</translation>
    </message>
    <message>
        <source>Dokumen tidak dapat dihantar ke pencetak &quot;%1&quot;.</source>
        <translation>The document could not be sent to the printer &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Pustaka cetakan libcups tidak dapat dimuatkan. Pasang pakej libcups2.</source>
        <translation>The printing library libcups could not be loaded. Install the package libcups2.</translation>
    </message>
    <message>
        <source>&amp;Simpan PDF…</source>
        <translation>&amp;Save PDF…</translation>
    </message>
    <message>
        <source>Simpan PDF</source>
        <translation>Save PDF</translation>
    </message>
    <message>
        <source>Dokumen PDF (*.pdf)</source>
        <translation>PDF Documents (*.pdf)</translation>
    </message>
    <message>
        <source>Penyata Zakat.pdf</source>
        <translation>Zakat Statement.pdf</translation>
    </message>
    <message>
        <source>Gambar Kalkulator Zakat.pdf</source>
        <translation>Zakat Calculator Picture.pdf</translation>
    </message>
    <message>
        <source>Fail &quot;%1&quot; sudah ada. Gantikan fail itu?</source>
        <translation>The file &quot;%1&quot; already exists. Replace it?</translation>
    </message>
    <message>
        <source>Penyata disimpan: %1</source>
        <translation>The statement was saved: %1</translation>
    </message>
    <message>
        <source>Gambar tetingkap disimpan: %1</source>
        <translation>The picture of the window was saved: %1</translation>
    </message>
    <message>
        <source>Fail &quot;%1&quot; tidak dapat disimpan: %2</source>
        <translation>The file &quot;%1&quot; could not be saved: %2</translation>
    </message>
    <message>
        <source>Dokumen dibatalkan.</source>
        <translation>The document was cancelled.</translation>
    </message>
    <message>
        <source>Sistem pencetak tidak mengesahkan pembatalan, jadi dokumen mungkin masih dicetak. Semak baris gilir cetakan pencetak &quot;%1&quot;.</source>
        <translation>The print system did not confirm the cancel, so the document may still print. Check the print queue of the printer &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Kata sistem pencetak: %1</source>
        <translation>The print system says: %1</translation>
    </message>
    <message>
        <source>Mencetak…</source>
        <translation>Printing…</translation>
    </message>
    <message>
        <source>Cetakan di pencetak &quot;%1&quot; gagal.</source>
        <translation>Printing on the printer &quot;%1&quot; failed.</translation>
    </message>
    <message>
        <source>Sistem pencetak tidak menjawab. Sila cuba lagi sebentar lagi.</source>
        <translation>The print system does not answer. Please try again in a moment.</translation>
    </message>
    <message>
        <source>Pencetak lalai meminta kata laluan, dan Telvora tidak mencetak dengan kata laluan. Pilih pencetak lain.</source>
        <translation>The default printer asks for a password, and Telvora does not print with a password. Choose another printer.</translation>
    </message>
    <message>
        <source>Sambungan ke sistem pencetak terputus. Sila cuba lagi.</source>
        <translation>The connection to the print system was lost. Please try again.</translation>
    </message>
    <message>
        <source>Sistem pencetak tidak dapat menamakan pencetak lalai.</source>
        <translation>The print system could not name the default printer.</translation>
    </message>
    <message>
        <source>Sistem pencetak tidak dapat memberi butiran pencetak lalai.</source>
        <translation>The print system could not describe the default printer.</translation>
    </message>
    <message>
        <source>Pencetak &quot;%1&quot; menolak dokumen.</source>
        <translation>The printer &quot;%1&quot; refused the document.</translation>
    </message>
    <message>
        <source>Sistem pencetak tiada ruang untuk dokumen ini: ruang simpanan cetakannya sudah penuh, atau dokumen ini lebih besar daripada yang diterimanya.</source>
        <translation>The print system has no room for this document: its print storage is full, or the document is larger than it takes.</translation>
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
    <message>
        <source>:: Tip Hari Ini  ::</source>
        <translation>:: Tip of the Day  ::</translation>
    </message>
    <message>
        <source>Tahukah anda ...</source>
        <translation>Did you know ...</translation>
    </message>
    <message>
        <source>&amp;Show Tips at Startup</source>
        <translation>&amp;Show Tips at Startup</translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation>&amp;Next Tip</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Pilihan &quot;Show Tips at Startup&quot; tidak dapat disimpan. Pilihan ini hanya berkuat kuasa sehingga program ditutup.</source>
        <translation>The choice &quot;Show Tips at Startup&quot; could not be kept. It holds only until the program is closed.</translation>
    </message>
    <message>
        <source>Pilihan &quot;Show Tips at Startup&quot; tidak dapat disimpan di %1. Pilihan ini hanya berkuat kuasa sehingga program ditutup.</source>
        <translation>The choice &quot;Show Tips at Startup&quot; could not be kept in %1. It holds only until the program is closed.</translation>
    </message>
    <message>
        <source>Fail tetapan %1 terlalu besar (lebih daripada 1 MiB) dan tidak dibaca, jadi tip dipaparkan. Fail itu tidak diubah; pilihan &quot;Show Tips at Startup&quot; tidak dapat disimpan selagi fail itu sebesar ini.</source>
        <translation>The settings file %1 is too large (over 1 MiB) and was not read, so the tips are shown. The file was not changed; the choice &quot;Show Tips at Startup&quot; cannot be kept while the file is this large.</translation>
    </message>
</context>
</TS>
