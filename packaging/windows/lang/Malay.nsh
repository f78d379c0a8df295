;Language: Malay (1086)
;Telvora's own Malay for the pages of the installer and the uninstaller.

!insertmacro LANGFILE "Malay" = "Bahasa Melayu" =

!ifdef MUI_WELCOMEPAGE
  ${LangFileString} MUI_TEXT_WELCOME_INFO_TITLE "Selamat datang ke Pemasangan $(^NameDA)"
  ${LangFileString} MUI_TEXT_WELCOME_INFO_TEXT "Pemasang ini akan membawa anda melalui pemasangan $(^NameDA).$\r$\n$\r$\nTutup aplikasi lain sebelum memulakan pemasangan, supaya fail sistem yang berkaitan dapat dikemas kini tanpa perlu memulakan semula komputer.$\r$\n$\r$\n$_CLICK"
!endif

!ifdef MUI_UNWELCOMEPAGE
  ${LangFileString} MUI_UNTEXT_WELCOME_INFO_TITLE "Selamat datang ke Nyahpasang $(^NameDA)"
  ${LangFileString} MUI_UNTEXT_WELCOME_INFO_TEXT "Penyahpasang ini akan membawa anda melalui nyahpasang $(^NameDA).$\r$\n$\r$\nSebelum memulakan, pastikan $(^NameDA) tidak sedang berjalan.$\r$\n$\r$\n$_CLICK"
!endif

!ifdef MUI_LICENSEPAGE
  ${LangFileString} MUI_TEXT_LICENSE_TITLE "Perjanjian Lesen"
  ${LangFileString} MUI_TEXT_LICENSE_SUBTITLE "Sila baca syarat lesen sebelum memasang $(^NameDA)."
  ${LangFileString} MUI_INNERTEXT_LICENSE_BOTTOM "Jika anda menerima syarat perjanjian, klik Saya Setuju untuk meneruskan. Anda mesti menerima perjanjian ini untuk memasang $(^NameDA)."
  ${LangFileString} MUI_INNERTEXT_LICENSE_BOTTOM_CHECKBOX "Jika anda menerima syarat perjanjian, tandakan kotak di bawah. Anda mesti menerima perjanjian ini untuk memasang $(^NameDA). $_CLICK"
  ${LangFileString} MUI_INNERTEXT_LICENSE_BOTTOM_RADIOBUTTONS "Jika anda menerima syarat perjanjian, pilih pilihan pertama di bawah. Anda mesti menerima perjanjian ini untuk memasang $(^NameDA). $_CLICK"
!endif

!ifdef MUI_UNLICENSEPAGE
  ${LangFileString} MUI_UNTEXT_LICENSE_TITLE "Perjanjian Lesen"
  ${LangFileString} MUI_UNTEXT_LICENSE_SUBTITLE "Sila baca syarat lesen sebelum menyahpasang $(^NameDA)."
  ${LangFileString} MUI_UNINNERTEXT_LICENSE_BOTTOM "Jika anda menerima syarat perjanjian, klik Saya Setuju untuk meneruskan. Anda mesti menerima perjanjian ini untuk menyahpasang $(^NameDA)."
  ${LangFileString} MUI_UNINNERTEXT_LICENSE_BOTTOM_CHECKBOX "Jika anda menerima syarat perjanjian, tandakan kotak di bawah. Anda mesti menerima perjanjian ini untuk menyahpasang $(^NameDA). $_CLICK"
  ${LangFileString} MUI_UNINNERTEXT_LICENSE_BOTTOM_RADIOBUTTONS "Jika anda menerima syarat perjanjian, pilih pilihan pertama di bawah. Anda mesti menerima perjanjian ini untuk menyahpasang $(^NameDA). $_CLICK"
!endif

!ifdef MUI_LICENSEPAGE | MUI_UNLICENSEPAGE
  ${LangFileString} MUI_INNERTEXT_LICENSE_TOP "Tekan Page Down untuk melihat selebihnya perjanjian."
!endif

!ifdef MUI_COMPONENTSPAGE
  ${LangFileString} MUI_TEXT_COMPONENTS_TITLE "Pilih Komponen"
  ${LangFileString} MUI_TEXT_COMPONENTS_SUBTITLE "Pilih ciri $(^NameDA) yang hendak dipasang."
!endif

!ifdef MUI_UNCOMPONENTSPAGE
  ${LangFileString} MUI_UNTEXT_COMPONENTS_TITLE "Pilih Komponen"
  ${LangFileString} MUI_UNTEXT_COMPONENTS_SUBTITLE "Pilih ciri $(^NameDA) yang hendak dinyahpasang."
!endif

!ifdef MUI_COMPONENTSPAGE | MUI_UNCOMPONENTSPAGE
  ${LangFileString} MUI_INNERTEXT_COMPONENTS_DESCRIPTION_TITLE "Keterangan"
  !ifndef NSIS_CONFIG_COMPONENTPAGE_ALTERNATIVE
    ${LangFileString} MUI_INNERTEXT_COMPONENTS_DESCRIPTION_INFO "Letakkan tetikus pada komponen untuk melihat keterangannya."
  !else
    ${LangFileString} MUI_INNERTEXT_COMPONENTS_DESCRIPTION_INFO "Pilih komponen untuk melihat keterangannya."
  !endif
!endif

!ifdef MUI_DIRECTORYPAGE
  ${LangFileString} MUI_TEXT_DIRECTORY_TITLE "Pilih Lokasi Pemasangan"
  ${LangFileString} MUI_TEXT_DIRECTORY_SUBTITLE "Pilih folder untuk memasang $(^NameDA)."
!endif

!ifdef MUI_UNDIRECTORYPAGE
  ${LangFileString} MUI_UNTEXT_DIRECTORY_TITLE "Pilih Lokasi Nyahpasang"
  ${LangFileString} MUI_UNTEXT_DIRECTORY_SUBTITLE "Pilih folder untuk menyahpasang $(^NameDA)."
!endif

!ifdef MUI_INSTFILESPAGE
  ${LangFileString} MUI_TEXT_INSTALLING_TITLE "Sedang Memasang"
  ${LangFileString} MUI_TEXT_INSTALLING_SUBTITLE "Sila tunggu sementara $(^NameDA) dipasang."
  ${LangFileString} MUI_TEXT_FINISH_TITLE "Pemasangan Selesai"
  ${LangFileString} MUI_TEXT_FINISH_SUBTITLE "Pemasangan telah berjaya."
  ${LangFileString} MUI_TEXT_ABORT_TITLE "Pemasangan Dihentikan"
  ${LangFileString} MUI_TEXT_ABORT_SUBTITLE "Pemasangan tidak berjaya diselesaikan."
!endif

!ifdef MUI_UNINSTFILESPAGE
  ${LangFileString} MUI_UNTEXT_UNINSTALLING_TITLE "Sedang Menyahpasang"
  ${LangFileString} MUI_UNTEXT_UNINSTALLING_SUBTITLE "Sila tunggu sementara $(^NameDA) dinyahpasang."
  ${LangFileString} MUI_UNTEXT_FINISH_TITLE "Nyahpasang Selesai"
  ${LangFileString} MUI_UNTEXT_FINISH_SUBTITLE "Nyahpasang telah berjaya."
  ${LangFileString} MUI_UNTEXT_ABORT_TITLE "Nyahpasang Dihentikan"
  ${LangFileString} MUI_UNTEXT_ABORT_SUBTITLE "Nyahpasang tidak berjaya diselesaikan."
!endif

!ifdef MUI_FINISHPAGE
  ${LangFileString} MUI_TEXT_FINISH_INFO_TITLE "Pemasangan $(^NameDA) Selesai"
  ${LangFileString} MUI_TEXT_FINISH_INFO_TEXT "$(^NameDA) telah dipasang pada komputer anda.$\r$\n$\r$\nKlik Selesai untuk menutup pemasang ini."
  ${LangFileString} MUI_TEXT_FINISH_INFO_REBOOT "Komputer anda perlu dimulakan semula untuk menyelesaikan pemasangan $(^NameDA). Mulakan semula sekarang?"
!endif

!ifdef MUI_UNFINISHPAGE
  ${LangFileString} MUI_UNTEXT_FINISH_INFO_TITLE "Nyahpasang $(^NameDA) Selesai"
  ${LangFileString} MUI_UNTEXT_FINISH_INFO_TEXT "$(^NameDA) telah dinyahpasang dari komputer anda.$\r$\n$\r$\nKlik Selesai untuk menutup penyahpasang ini."
  ${LangFileString} MUI_UNTEXT_FINISH_INFO_REBOOT "Komputer anda perlu dimulakan semula untuk menyelesaikan nyahpasang $(^NameDA). Mulakan semula sekarang?"
!endif

!ifdef MUI_FINISHPAGE | MUI_UNFINISHPAGE
  ${LangFileString} MUI_TEXT_FINISH_REBOOTNOW "Mulakan semula sekarang"
  ${LangFileString} MUI_TEXT_FINISH_REBOOTLATER "Saya akan memulakan semula kemudian"
  ${LangFileString} MUI_TEXT_FINISH_RUN "&Jalankan $(^NameDA)"
  ${LangFileString} MUI_TEXT_FINISH_SHOWREADME "&Tunjukkan fail Baca Saya"
  ${LangFileString} MUI_BUTTONTEXT_FINISH "&Selesai"
!endif

!ifdef MUI_STARTMENUPAGE
  ${LangFileString} MUI_TEXT_STARTMENU_TITLE "Pilih Folder Menu Mula"
  ${LangFileString} MUI_TEXT_STARTMENU_SUBTITLE "Pilih folder Menu Mula untuk pintasan $(^NameDA)."
  ${LangFileString} MUI_INNERTEXT_STARTMENU_TOP "Pilih folder Menu Mula untuk pintasan program ini. Anda juga boleh menaip nama untuk mencipta folder baharu."
  ${LangFileString} MUI_INNERTEXT_STARTMENU_CHECKBOX "Jangan cipta pintasan"
!endif

!ifdef MUI_UNCONFIRMPAGE
  ${LangFileString} MUI_UNTEXT_CONFIRM_TITLE "Nyahpasang $(^NameDA)"
  ${LangFileString} MUI_UNTEXT_CONFIRM_SUBTITLE "Buang $(^NameDA) dari komputer anda."
!endif

!ifdef MUI_ABORTWARNING
  ${LangFileString} MUI_TEXT_ABORTWARNING "Adakah anda pasti hendak keluar dari Pemasangan $(^Name)?"
!endif

!ifdef MUI_UNABORTWARNING
  ${LangFileString} MUI_UNTEXT_ABORTWARNING "Adakah anda pasti hendak keluar dari Nyahpasang $(^Name)?"
!endif

!ifdef MULTIUSER_INSTALLMODEPAGE
  ${LangFileString} MULTIUSER_TEXT_INSTALLMODE_TITLE "Pilih Pengguna"
  ${LangFileString} MULTIUSER_TEXT_INSTALLMODE_SUBTITLE "Pilih pengguna yang akan mendapat $(^NameDA)."
  ${LangFileString} MULTIUSER_INNERTEXT_INSTALLMODE_TOP "Pilih sama ada hendak memasang $(^NameDA) untuk anda sahaja atau untuk semua pengguna komputer ini. $(^ClickNext)"
  ${LangFileString} MULTIUSER_INNERTEXT_INSTALLMODE_ALLUSERS "Pasang untuk semua pengguna komputer ini"
  ${LangFileString} MULTIUSER_INNERTEXT_INSTALLMODE_CURRENTUSER "Pasang untuk saya sahaja"
!endif
