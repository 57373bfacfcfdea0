// Resource ids: commands, controls, dialog templates and the document template.
#pragma once

// Document template (menu, accelerators, toolbar, main icon, document string)
inline constexpr int IDR_MAINFRAME = 128;

// Dialog templates
inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDD_SKLADOVKA_FORM = 101;
inline constexpr int IDD_MNOZSTVO = 130;
inline constexpr int IDD_TOVAR = 131;
inline constexpr int IDD_NOVA = 132;
inline constexpr int IDD_DATUM = 133;
inline constexpr int IDD_OBCHOD = 135;
inline constexpr int IDD_POLOZKA = 136;
inline constexpr int IDD_SEARCH = 138;
inline constexpr int IDD_MENA2 = 139;

// Framework commands
inline constexpr int ID_FILE_NEW = 57600;
inline constexpr int ID_FILE_OPEN = 57601;
inline constexpr int ID_FILE_SAVE = 57603;
inline constexpr int ID_FILE_SAVE_AS = 57604;
inline constexpr int ID_FILE_PRINT_SETUP = 57606;
inline constexpr int ID_FILE_PRINT = 57607;
inline constexpr int ID_FILE_PRINT_DIRECT = 57608;
inline constexpr int ID_FILE_PRINT_PREVIEW = 57609;
inline constexpr int ID_FILE_MRU_FILE1 = 57616; // to 57619
inline constexpr int ID_FILE_MRU_FILE4 = 57619;
inline constexpr int ID_EDIT_COPY = 57634;
inline constexpr int ID_EDIT_CUT = 57635;
inline constexpr int ID_EDIT_PASTE = 57637;
inline constexpr int ID_EDIT_UNDO = 57643;
inline constexpr int ID_APP_ABOUT = 57664;
inline constexpr int ID_APP_EXIT = 57665;
inline constexpr int ID_HELP_INDEX = 57667;
inline constexpr int ID_HELP_FINDER = 57670;
inline constexpr int ID_NEXT_PANE = 57680;
inline constexpr int ID_PREV_PANE = 57681;
inline constexpr int ID_VIEW_TOOLBAR = 59392;
inline constexpr int ID_VIEW_STATUS_BAR = 59393;

// Our own command: a new database file from the window
inline constexpr int ID_FILE_NEW_DATABASE = 32800;

// Export of the displayed stocktaking to XLSX or CSV
inline constexpr int ID_FILE_EXPORT = 32801;

// Bringing a Jet file of the older program over into a new file
inline constexpr int ID_FILE_IMPORT_JET = 32805;

// Commands of the view
inline constexpr int ID_ADD_ITEM = 32772;
inline constexpr int ID_EDIT_ITEM = 32773;
inline constexpr int ID_DELETE_ITEM = 32774;
inline constexpr int ID_QUANTITIES = 32778;
inline constexpr int ID_SHOP_INFO = 32780;
inline constexpr int ID_RECALCULATE = 32781;
inline constexpr int ID_HOME_PAGE = 32782;
inline constexpr int ID_SEARCH_ITEM = 32785;
inline constexpr int ID_CURRENCY = 32790;

// Counting with a barcode scanner
inline constexpr int ID_SCAN_COUNTING = 32791;
// The next row whose end is not counted yet
inline constexpr int ID_NEXT_NOT_COUNTED = 32820;

// Buttons of every dialog
inline constexpr int IDC_OK = 1;
inline constexpr int IDC_CANCEL = 2;

// Form 101
inline constexpr int IDC_NEW_STOCKTAKING = 1001;
inline constexpr int IDC_DELETE_STOCKTAKING = 1002;
inline constexpr int IDC_EDIT_DATE = 1003;
inline constexpr int IDC_ROWS = 1030;
inline constexpr int IDC_TOTALS = 1031;
inline constexpr int IDC_CURRENCY = 1034;
inline constexpr int IDC_CURRENCY_LABEL = 1035;
inline constexpr int IDC_STOCKTAKING_LABEL = 1148;
inline constexpr int IDC_STOCKTAKINGS = 1150;

// Quantities dialog 130
inline constexpr int IDC_PRIJEM = 1002;
inline constexpr int IDC_KONIEC = 1003;
inline constexpr int IDC_CENA_MNOZSTVO = 1004;
inline constexpr int IDC_START = 1005;
inline constexpr int IDC_NAZOV_STATIC = 1007;
inline constexpr int IDC_SEPARATOR = 1009;
inline constexpr int IDC_POCITADLO = 1015;
inline constexpr int IDC_MENA_MNOZSTVO = 1031;

// Goods dialogs 131 and 136
inline constexpr int IDC_NAZOV = 1010;
inline constexpr int IDC_CENA = 1011;
inline constexpr int IDC_EAN = 1012;
inline constexpr int IDC_MENA_POLOZKA = 1032;
inline constexpr int IDC_MENA_TOVAR = 1033;

// Date dialogs 132 and 133
inline constexpr int IDC_DATUM_NOVA = 1012;
inline constexpr int IDC_DATUM_EDIT = 1013;

// Shop dialog 135
inline constexpr int IDC_OBCHOD = 1014;

// Search dialog 138
inline constexpr int IDC_HLADAT = 1027;

// Currency dialog 139
inline constexpr int IDC_MENA_COMBO = 1030;

// Goods from a price list and the count sheet
inline constexpr int ID_IMPORT_GOODS = 32792;
inline constexpr int ID_PRINT_COUNT_SHEET = 32802;
// The inventory records: the súpis and the zápis, each previewed, printed or saved
inline constexpr int ID_PRINT_SUPIS = 32860;
inline constexpr int ID_PRINT_ZAPIS = 32861;
inline constexpr int IDD_IMPORT_PREVIEW = 140;
// Import preview dialog 140
inline constexpr int IDC_IMPORT_SUMMARY = 1230;
inline constexpr int IDC_IMPORT_ACCEPTED_LABEL = 1231;
inline constexpr int IDC_IMPORT_ACCEPTED = 1232;
inline constexpr int IDC_IMPORT_REFUSED_LABEL = 1233;
inline constexpr int IDC_IMPORT_REFUSED = 1234;
// Overview of the series: its command, the till import, its window, and the till's field of the
// quantities dialog 130
inline constexpr int ID_VIEW_OVERVIEW = 32804;
inline constexpr int ID_IMPORT_TILL = 32793;
inline constexpr int IDD_OVERVIEW = 142;
inline constexpr int IDC_POKLADNA = 1270;
inline constexpr int IDC_POKLADNA_LABEL = 1271;
inline constexpr int IDC_OVERVIEW_TABS = 1272;
inline constexpr int IDC_OVERVIEW_PRINT = 1273;
inline constexpr int IDC_OVERVIEW_PNG = 1274;
inline constexpr int IDC_OVERVIEW_PDF = 1275;
inline constexpr int IDC_OVERVIEW_COPY = 1276;

// Backups: the restore command and its dialog 141
inline constexpr int ID_FILE_RESTORE = 32803;
// A file's own password: the command, its dialog and the dialog that asks for it at an opening.
inline constexpr int ID_FILE_PASSWORD = 32806;
inline constexpr int IDD_PASSWORD = 143;
inline constexpr int IDD_PASSWORD_ASK = 144;
inline constexpr int IDC_PASSWORD_STATE = 1286;
inline constexpr int IDC_PASSWORD_NEW = 1287;
inline constexpr int IDC_PASSWORD_REPEAT = 1288;
inline constexpr int IDC_PASSWORD_STRENGTH = 1289;
inline constexpr int IDC_PASSWORD_REMEMBER = 1290;
inline constexpr int IDC_PASSWORD_REMOVE = 1291;
inline constexpr int IDC_PASSWORD_TEXT = 1292;
inline constexpr int IDC_PASSWORD_ERROR = 1293;
inline constexpr int IDC_PASSWORD_KEYRING = 1294;
inline constexpr int IDD_RESTORE = 141;
inline constexpr int IDC_RESTORE_LIST = 1250;
inline constexpr int IDC_RESTORE_RESTORE = 1252;
inline constexpr int IDC_RESTORE_BACK = 1253;
inline constexpr int IDC_RESTORE_FOLDER = 1254;
inline constexpr int IDC_ABOUT_TEXT = 1255;

// The unit and the till's portion in the goods dialogs 131 and 136; the preview's new till
// names to confirm (dialog 140)
inline constexpr int IDC_JEDNOTKA = 1280;
inline constexpr int IDC_PORCIA = 1281;
inline constexpr int IDC_PORCIA_UNIT = 1282;
inline constexpr int IDC_IMPORT_PROPOSED_LABEL = 1283;
inline constexpr int IDC_IMPORT_PROPOSED = 1284;
inline constexpr int IDC_IMPORT_CONFIRM = 1285;
// The quantities dialog's unit beside the start, the receipt, the end and the till's figure.
inline constexpr int IDC_MJ_START = 1340;
inline constexpr int IDC_MJ_PRIJEM = 1341;
inline constexpr int IDC_MJ_KONIEC = 1342;
inline constexpr int IDC_MJ_POKLADNA = 1343;

// Receiving from a supplier's invoice: its command and its preview dialog
inline constexpr int ID_IMPORT_INVOICE = 32807;
inline constexpr int IDD_INVOICE_PREVIEW = 151;
inline constexpr int IDC_INVOICE_SUMMARY = 1350;
inline constexpr int IDC_INVOICE_LINES = 1351;
inline constexpr int IDC_INVOICE_GOODS_LABEL = 1352;
inline constexpr int IDC_INVOICE_GOODS = 1353;
inline constexpr int IDC_INVOICE_PACK_LABEL = 1354;
inline constexpr int IDC_INVOICE_PACK = 1355;
inline constexpr int IDC_INVOICE_METHOD = 1356;

// The stocktaking's records data: the goods' place, purchase price and norm (dialogs 131 and
// 136), the shop's identity (dialog 135), the stocktaking's own data (dialog 152), the norms of
// the places (dialog 153), the reason of a reopening (dialog 154), and their commands
inline constexpr int IDC_MIESTO = 1360;
inline constexpr int IDC_NAKUPNA_CENA = 1361;
inline constexpr int IDC_NORMA = 1362;
inline constexpr int IDC_ZACIATOK = 1363;
inline constexpr int IDC_KONIEC_INVENTURY = 1364;
inline constexpr int IDC_ZODPOVEDNY = 1365;
inline constexpr int IDC_POCITALI = 1366;
inline constexpr int IDC_POZNAMKA = 1367;
inline constexpr int IDC_ICO = 1368;
inline constexpr int IDC_DIC = 1369;
inline constexpr int IDC_ICDPH = 1370;
inline constexpr int IDC_SIDLO = 1371;
inline constexpr int IDC_PLATITEL = 1372;
inline constexpr int IDC_NORMA_MIESTO = 1373;
inline constexpr int IDC_NORMA_PERCENT = 1374;
inline constexpr int IDC_DOVOD = 1375;
inline constexpr int IDC_DOVOD_LABEL = 1376;
inline constexpr int IDC_STOCKTAKING_INFO = 1377;
inline constexpr int IDD_UDAJE = 152;
inline constexpr int IDD_NORMY = 153;
inline constexpr int IDD_DOVOD = 154;
inline constexpr int ID_STOCKTAKING_INFO = 32810;
inline constexpr int ID_PLACE_NORMS = 32811;
inline constexpr int ID_CLOSE_STOCKTAKING = 32812;
inline constexpr int ID_REOPEN_STOCKTAKING = 32813;

// Counting from phones: its commands and window 150
inline constexpr int ID_PHONE_COUNTING = 32830;
inline constexpr int ID_TAKE_COUNTS = 32831;
inline constexpr int IDD_PHONES = 150;
inline constexpr int IDC_PHONE_END_SESSION = 1320;
inline constexpr int IDC_PHONE_DELETE_COUNT = 1321;
inline constexpr int IDC_PHONE_TAKE_COUNTS = 1322;
inline constexpr int IDC_PHONE_BLIND = 1323;
inline constexpr int IDC_PHONE_QR = 1324;
inline constexpr int IDC_PHONE_ADDRESS = 1325;
inline constexpr int IDC_PHONE_FINGERPRINT = 1326;
inline constexpr int IDC_PHONE_LIST = 1327;
inline constexpr int IDC_PHONE_COUNTS = 1328;
inline constexpr int IDC_PHONE_HELP = 1329;
