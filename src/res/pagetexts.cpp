/*
 * Holds the fixed table of key and text pairs for the phones' counting page, together with its
 * length. CPageTexts walks the two as one range.
 */
#include "res/pagetexts.h"

namespace Res {

// SK_TR yields its argument unchanged, so literals split over two lines join into one text; the
// space before the break has to stay. A %1 marks where a value goes, so a translation must keep
// it.
const CPageText PageTexts[] = {
    {"title", SK_TR("Počítanie")},
    {"loading", SK_TR("Načítava sa…")},
    {"noPairing", SK_TR("Na počítači otvorte Úpravy → Počítanie cez mobil... a naskenujte QR kód "
                        "týmto telefónom.")},
    {"yourName", SK_TR("Vaše meno")},
    {"start", SK_TR("Začať počítať")},
    {"pairFailed", SK_TR("Tento kód už neplatí. Naskenujte nový QR kód na počítači.")},
    {"badName", SK_TR("Napíšte svoje meno (najviac 60 znakov).")},
    {"sessionEnded", SK_TR("Počítanie na tomto telefóne skončilo. Naskenujte QR kód znova; "
                           "neodoslané počty sa potom odošlú.")},
    {"place", SK_TR("Miesto")},
    {"search", SK_TR("Názov alebo EAN")},
    {"camera", SK_TR("Kamera")},
    {"cameraNone", SK_TR("Tento prehliadač nevie čítať kódy kamerou. Napíšte EAN alebo názov.")},
    {"notFound", SK_TR("Tovar sa nenašiel.")},
    {"quantity", SK_TR("Množstvo")},
    {"add", SK_TR("Pridať")},
    {"badQuantity", SK_TR("Množstvo napíšte ako číslo od 0, napríklad 2 alebo 0,3.")},
    {"inFile", SK_TR("V súbore: %1")},
    {"counted", SK_TR("Spočítané: %1")},
    {"mine", SK_TR("Moje počty")},
    {"undo", SK_TR("Vziať späť posledný")},
    {"pending", SK_TR("Neodoslané: %1")},
    {"allSent", SK_TR("Všetko je odoslané.")},
    {"offline", SK_TR("Bez spojenia: počty sa odošlú, keď bude spojenie.")},
    {"refused", SK_TR("Počet sa neuložil (%1).")},
    {"counter", SK_TR("Počíta: %1")},
};
// The header declares the array without bounds, so its length can be taken only here; entries
// added above are counted by themselves.
const std::size_t PageTextCount = sizeof(PageTexts) / sizeof(PageTexts[0]);

} // namespace Res
