"""The viewer in a German session (LANG=de_DE.UTF-8): menus, window titles, topics and the
not-found box in German, as a screen reader reads them."""

from harness import BOX_TITLE, ViewerTestCase, descendants, key, role, wait_until, window_ids

GERMAN = {"LANG": "de_DE.UTF-8", "LANGUAGE": ""}
TABLE = "Tabuloscope - Periodensystem der Elemente"
PROPERTIES = "Tabulocraftor - Elementeigenschaften"
NOT_FOUND = "Die Tabuloscope-Standarddatei DEFAULT.TBF wurde nicht gefunden!"
TOPICS = ["Ordnungszahl / Name :", "Relative Atommasse :", "Smp. / Sdp. (Gfp.) :", "Schale / Orbital :",
          "Dichte :", "Entdecker, Jahr :", "Isotope :", "Anmerkungen :"]


class GermanSessionTest(ViewerTestCase):
    def test_menus_topics_and_the_not_found_box_are_german(self):
        viewer = self.start_viewer(table=None, env=GERMAN)
        box = viewer.message_box(NOT_FOUND)
        self.assertEqual(box.name, BOX_TITLE)
        key("Return")
        wait_until(lambda: not window_ids(BOX_TITLE, viewer.pid), "the message box to go after Enter")

        table = viewer.window(TABLE)
        viewer.wait_active(TABLE)

        def menu_names():
            return {m.name for m in descendants(table, lambda a: role(a) in ("menu", "menu item"))}

        # The menu bar's entries, then the Controls menu's items once it is open (Alt+S).
        wait_until(lambda: {"Steuerung", "Über"} <= menu_names() or None,
                   lambda: f"the German menu bar (AT-SPI reads {sorted(menu_names())})")
        key("alt+s")
        wait_until(lambda: {"Öffnen...", "Beenden"} <= menu_names() or None,
                   lambda: f"the German Controls menu (AT-SPI reads {sorted(menu_names())})")
        key("Escape", "Escape")

        properties = viewer.window(PROPERTIES)

        def topics():
            labels = [a for a in descendants(properties, lambda a: role(a) == "label")]
            return [label.name for label in labels if label.name.endswith(" :")]

        wait_until(lambda: topics() == TOPICS or None, lambda: f"the German topics (AT-SPI reads {topics()})")
        viewer.assert_no_message_box()
