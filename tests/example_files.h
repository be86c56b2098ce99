#pragma once
// The example upload information file with one NetSales entry, saved while the
// previous-name field was shown, and the uploader profile saved from the same fields:
// the keys, in the order the program writes them, and the bytes it must write.

struct ExampleKey {
  const char* section;
  const char* key;
  const char* value;
};

// The keys of every upload information file, with the example's values.
inline constexpr ExampleKey kExampleFixedKeys[] = {
    {"ZIQ upload", "Filename", "mygrid.zip"},
    {"ZIQ upload", "Replacements", "mygrid10.zip"},
    {"ZIQ upload", "Version", "1.1"},
    {"ZIQ upload", "FileURL", ""},
    {"ZIQ upload", "Description", "String grid with sorting and column filters."},
    {"ZIQ upload", "Delphi 1.0", "Y"},
    {"ZIQ upload", "Delphi 2.0", "Y"},
    {"ZIQ upload", "Delphi 3.0", "N"},
    {"ZIQ upload", "C++Builder 1.0", "N"},
    {"ZIQ upload", "File Status", "Freeware"},
    {"ZIQ upload", "Full Source", "Included"},
    {"ZIQ upload", "Category", "Visible Components"},
    {"ZIQ upload", "Note", "Free for any use."},
    {"ZIQ upload", "Additional info", "Text file ( extension txt )"},
    {"ZIQ Support", "ZIQ Support", "Y"},
    {"Versions available", "Delphi 1.0", ""},
    {"Versions available", "Delphi 2.0", ""},
    {"Versions available", "Delphi 3.0", "d30free/mygrid3.zip"},
    {"Versions available", "C++Builder 1.0", ""},
    {"Uploader", "Author name", "A. Sample"},
    {"Uploader", "Author E-mail", ""},
    {"Uploader", "Author URL", ""},
    {"Uploader", "Author name was", "A. Sampel"},
};

// The example's one NetSales entry.
inline constexpr ExampleKey kExampleNetSalesKeys[] = {
    {"NetSales_1", "ID", "GRID-PRO"},
    {"NetSales_1", "Info", "Professional edition with printing."},
};

inline constexpr char kExampleFile[] =
    "[ZIQ upload]\r\n"
    "Filename=mygrid.zip\r\n"
    "Replacements=mygrid10.zip\r\n"
    "Version=1.1\r\n"
    "FileURL=\r\n"
    "Description=String grid with sorting and column filters.\r\n"
    "Delphi 1.0=Y\r\n"
    "Delphi 2.0=Y\r\n"
    "Delphi 3.0=N\r\n"
    "C++Builder 1.0=N\r\n"
    "File Status=Freeware\r\n"
    "Full Source=Included\r\n"
    "Category=Visible Components\r\n"
    "Note=Free for any use.\r\n"
    "Additional info=Text file ( extension txt )\r\n"
    "[ZIQ Support]\r\n"
    "ZIQ Support=Y\r\n"
    "[Versions available]\r\n"
    "Delphi 1.0=\r\n"
    "Delphi 2.0=\r\n"
    "Delphi 3.0=d30free/mygrid3.zip\r\n"
    "C++Builder 1.0=\r\n"
    "[Uploader]\r\n"
    "Author name=A. Sample\r\n"
    "Author E-mail=\r\n"
    "Author URL=\r\n"
    "Author name was=A. Sampel\r\n"
    "[NetSales_1]\r\n"
    "ID=GRID-PRO\r\n"
    "Info=Professional edition with printing.\r\n";

inline constexpr char kExampleProfile[] =
    "[Uploader]\r\n"
    "Author name=A. Sample\r\n"
    "Author E-mail=\r\n"
    "Author URL=\r\n"
    "Author name was=A. Sampel\r\n";
