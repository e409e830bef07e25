#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives Fortolan through the desktop's accessibility bus (AT-SPI), as a screen reader does.

Starts Fortolan in a temporary home under the running X display and D-Bus session, finds its
items by role and name, presses them through their Action interface and types through the
EditableText interface until a game's twelve rows are made: Start, Spiel, "neues Spiel" (its
dialog, a refused name and its message box), "Spiel beginnen", Daten, Vorname, "weiter zur
Ziehung", Ziehung, "Ziehung beginnen", "zu den Fortolan", "Die Zwölf". Checks that die12.txt was
written and that "Die Zwölf" shows its twelve rows, records the reading order (Tab) of each panel
and what the bus tells a screen reader during the drawing, then ends Fortolan with Ende.

Run it under a virtual screen with a session bus of its own, as tools/bedienung-atspi.sh does:

    xvfb-run -a dbus-run-session -- python3 tools/bedienung-atspi.py [--zuhoeren] [build/app/Fortolan]

Where no window manager runs it starts openbox for the run, which gives the window the keyboard
back when a dialog closes, as a desktop does.

Exit status 0 when every check passed, 1 when one failed, 2 when something it needs is missing.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

FEHLT = 2

# Debian's pyatspi is built for the system's python3; another python3 first in PATH (pyenv,
# a virtual environment) does not see it.
try:
    import pyatspi
    from gi.repository import Atspi, GLib
except ImportError:
    if os.path.exists("/usr/bin/python3") and os.path.realpath(sys.executable) != os.path.realpath(
            "/usr/bin/python3") and not os.environ.get("FORTOLAN_ATSPI_NEU"):
        os.environ["FORTOLAN_ATSPI_NEU"] = "1"
        os.execv("/usr/bin/python3", ["/usr/bin/python3", os.path.abspath(__file__)] + sys.argv[1:])
    print("pyatspi is missing: apt-get install python3-pyatspi at-spi2-core", file=sys.stderr)
    sys.exit(FEHLT)

WURZEL = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

ROLLEN = {
    "Knopf": pyatspi.ROLE_PUSH_BUTTON,
    "Verweis": pyatspi.ROLE_LINK,
    "Kasten": pyatspi.ROLE_CHECK_BOX,
    "Text": pyatspi.ROLE_TEXT,
    "Liste": pyatspi.ROLE_COMBO_BOX,
    "Dialog": pyatspi.ROLE_DIALOG,
    "Meldung": pyatspi.ROLE_ALERT,
    "Fenster": pyatspi.ROLE_FRAME,
    "Label": pyatspi.ROLE_LABEL,
}
# The actions that do what a click does.
KLICKAKTIONEN = ("Press", "Toggle")
# A row as "Die Zwölf" shows it: six numbers, each followed by a comma.
REIHE = re.compile(r"^\s*\d{1,2}(,\s*\d{1,2}){5},$")
TAB = 0xFF09
# A row as the list of "Die Zwölf" reads it.
REIHENEINTRAG = re.compile(r"^Reihe (\d+): (\d{1,2}(?:, \d{1,2}){5})")


class Fehlschlag(Exception):
    pass


def sage(text):
    print(text, flush=True)


def pumpen(sekunden=0.0):
    """Lets the bus deliver its events for a while."""
    ende = time.monotonic() + sekunden
    kontext = GLib.MainContext.default()
    while True:
        while kontext.iteration(False):
            pass
        if time.monotonic() >= ende:
            return
        time.sleep(0.02)


def warten(was, bedingung, sekunden=10.0):
    """Waits until bedingung() gives something; a call the bus could not answer counts as not yet."""
    ende = time.monotonic() + sekunden
    letzter = None
    while True:
        pumpen()
        try:
            ergebnis = bedingung()
            if ergebnis:
                return ergebnis
        except GLib.GError as fehler:
            letzter = fehler
        if time.monotonic() >= ende:
            grund = f" (last bus error: {letzter.message})" if letzter else ""
            raise Fehlschlag(f"{was}: not seen within {sekunden:g} s{grund}")
        time.sleep(0.05)


def sicher(funktion, vorgabe=None):
    try:
        return funktion()
    except (GLib.GError, AttributeError, NotImplementedError):
        return vorgabe


def zustand(obj, s):
    return sicher(lambda: obj.getState().contains(s), False)


def zeigt(obj):
    return zustand(obj, pyatspi.STATE_SHOWING) and zustand(obj, pyatspi.STATE_VISIBLE)


def kinder(obj):
    anzahl = sicher(lambda: obj.childCount, 0)
    liste = []
    for i in range(anzahl):
        kind = sicher(lambda: obj.getChildAtIndex(i))
        if kind is not None:
            liste.append(kind)
    return liste


def alle(wurzel, nurgezeigte=True):
    """The objects below wurzel, in the bus's order; shown ones only unless told."""
    stapel = [wurzel]
    while stapel:
        obj = stapel.pop(0)
        yield obj
        stapel[0:0] = [k for k in kinder(obj) if not nurgezeigte or zeigt(k)]


def rolle(obj):
    return sicher(lambda: obj.getRole())


def name(obj):
    return sicher(lambda: obj.name, "")


def rollenname(obj):
    r = rolle(obj)
    for n, v in ROLLEN.items():
        if v == r:
            return n
    return sicher(lambda: obj.getRoleName(), "?")


def aktionen(obj):
    def lesen():
        a = obj.queryAction()
        return [a.getName(i) for i in range(a.nActions)]
    return sicher(lesen, [])


def beschreibung(obj):
    return f"{rollenname(obj)} \u201e{name(obj)}\u201c"


class Fortolan:
    def __init__(self, programm, zuhoeren):
        self.programm = programm
        self.zuhoeren = zuhoeren
        self.heim = tempfile.mkdtemp(prefix="fortolan-atspi-")
        self.prozess = None
        self.app = None
        self.ereignisse = []  # (time, kind, role and name, value)
        self.mitschnitt = False
        self.fokus = None
        self.fokuszaehler = 0
        self.ohnelesefolge = False
        self.rollen = {}
        # What Fortolan said as notifications, in order.
        self.gesagt = []

    # -- start and end ------------------------------------------------------------------------

    def starten(self):
        umgebung = dict(os.environ)
        for ordner in ("config", "data", "cache", "runtime"):
            os.makedirs(os.path.join(self.heim, ordner), mode=0o700)
        umgebung.update({
            "HOME": self.heim,
            "XDG_CONFIG_HOME": os.path.join(self.heim, "config"),
            "XDG_DATA_HOME": os.path.join(self.heim, "data"),
            "XDG_CACHE_HOME": os.path.join(self.heim, "cache"),
            "XDG_RUNTIME_DIR": os.path.join(self.heim, "runtime"),
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_QPA_PLATFORM": "xcb",
            "QT_ACCESSIBILITY": "1",
        })
        # The accessibility bus is started before Fortolan, so that Qt finds it at once.
        warten("the accessibility bus", lambda: pyatspi.Registry.getDesktop(0).childCount >= 0)
        self.protokoll = open(os.path.join(self.heim, "fortolan.log"), "w")
        self.prozess = subprocess.Popen([self.programm], env=umgebung, stdout=self.protokoll,
                                        stderr=subprocess.STDOUT)
        sage(f"started {self.programm} (pid {self.prozess.pid}) in {self.heim}")

        def gefunden():
            if self.prozess.poll() is not None:
                raise Fehlschlag(f"Fortolan ended at once with status {self.prozess.returncode}")
            for app in kinder(pyatspi.Registry.getDesktop(0)):
                if sicher(lambda: app.get_process_id()) == self.prozess.pid:
                    return app
            return None
        self.app = warten("Fortolan on the accessibility bus", gefunden, 30)
        sage(f"found application \u201e{name(self.app)}\u201c on the bus")
        pyatspi.Registry.registerEventListener(
            self.ereignis, "object:state-changed:focused", "window:activate",
            "object:property-change:accessible-name", "object:property-change:accessible-value",
            "object:property-change:accessible-description", "object:value-changed",
            "object:text-changed", "object:announcement", "object:state-changed:showing",
            "window:create")

    def beenden(self):
        if self.prozess and self.prozess.poll() is None:
            self.prozess.terminate()
            try:
                self.prozess.wait(10)
            except subprocess.TimeoutExpired:
                self.prozess.kill()
                self.prozess.wait()
        if self.prozess:
            self.protokoll.close()
        shutil.rmtree(self.heim, ignore_errors=True)

    def ausgabe(self):
        try:
            with open(os.path.join(self.heim, "fortolan.log")) as f:
                return f.read().strip()
        except OSError:
            return ""

    # -- events -------------------------------------------------------------------------------

    def quelle(self, obj):
        """Role and name of an event's source; a label by its role alone (its text is the event's
        value), a progress bar by the name it keeps."""
        r = self.rolle(obj)
        if r == pyatspi.ROLE_LABEL:
            return "Label"
        if r == pyatspi.ROLE_PROGRESS_BAR:
            schluessel = ("name", hash(obj))
            if schluessel not in self.rollen:
                self.rollen[schluessel] = beschreibung(obj)
            return self.rollen[schluessel]
        return beschreibung(obj)

    def rolle(self, obj):
        """An object's role, asked once: the events come faster than the bus answers."""
        try:
            schluessel = hash(obj)
        except TypeError:
            return rolle(obj)
        if schluessel not in self.rollen:
            self.rollen[schluessel] = rolle(obj)
        return self.rollen[schluessel]

    def ereignis(self, e):
        try:
            art = e.type
            quelle = e.source
            if art.startswith("object:state-changed:focused"):
                if e.detail1:
                    self.fokus = quelle
                    self.fokuszaehler += 1
                wert = "on" if e.detail1 else "off"
            elif art.startswith("object:state-changed:showing"):
                # A notification's showing is news (what Fortolan says), a dialog's its opening;
                # a label's is kept to tell decoration (a ball) that showed itself.
                r = self.rolle(quelle)
                if r not in (pyatspi.ROLE_NOTIFICATION, pyatspi.ROLE_DIALOG, pyatspi.ROLE_LABEL):
                    return
                if r == pyatspi.ROLE_LABEL and not self.mitschnitt:
                    return
                wert = name(quelle)
                if r == pyatspi.ROLE_NOTIFICATION and e.detail1:
                    self.gesagt.append(wert)
                if r != pyatspi.ROLE_LABEL and not e.detail1:
                    return
            elif "accessible-value" in art or art.startswith("object:value-changed"):
                wert = sicher(lambda: quelle.queryValue().currentValue)
                wert = f"{wert:g}" if isinstance(wert, float) else str(wert)
            elif isinstance(e.any_data, str):
                wert = e.any_data
            elif self.rolle(quelle) == pyatspi.ROLE_PROGRESS_BAR and not self.zuhoeren:
                # The bar's value is what it tells; its caption is not read.
                wert = ""
            else:
                # Qt 6.4 sends the object whose name changed, not the name: it is read at once.
                wert = name(quelle)
            if art.startswith("object:text-changed") and isinstance(e.any_data, str):
                wert = e.any_data
            if self.mitschnitt:
                self.ereignisse.append((time.monotonic(), art, self.quelle(quelle), wert))
        except Exception as fehler:  # a vanished object must not stop the run
            if self.mitschnitt:
                self.ereignisse.append((time.monotonic(), "error", str(fehler), ""))

    # -- finding and pressing -----------------------------------------------------------------

    def fenster(self):
        return [f for f in kinder(self.app) if zeigt(f)]

    def hauptfenster(self):
        for f in kinder(self.app):
            if rolle(f) == pyatspi.ROLE_FRAME and name(f).startswith("Fortolan"):
                return f
        raise Fehlschlag("the main window \u201eFortolan\u201c is not on the bus")

    def suchen(self, art, n, wurzel=None):
        """A shown item of that role and name, in any shown window of Fortolan."""
        wurzeln = [wurzel] if wurzel is not None else self.fenster()
        for w in wurzeln:
            for obj in alle(w):
                if rolle(obj) == ROLLEN[art] and name(obj) == n:
                    return obj
        return None

    def finden(self, art, n, sekunden=10.0, wurzel=None, bedienbar=True):
        def da():
            obj = self.suchen(art, n, wurzel)
            if obj is None:
                return None
            if bedienbar and not (zustand(obj, pyatspi.STATE_SENSITIVE) and
                                  any(a in aktionen(obj) for a in KLICKAKTIONEN)):
                return None
            return obj
        return warten(f"{art} \u201e{n}\u201c", da, sekunden)

    def druecken(self, art, n, sekunden=10.0, wurzel=None):
        obj = self.finden(art, n, sekunden, wurzel)
        angebot = [a for a in aktionen(obj) if a in KLICKAKTIONEN]
        a = obj.queryAction()
        index = [a.getName(i) for i in range(a.nActions)].index(angebot[0])
        beginn = time.monotonic()
        try:
            ok = a.doAction(index)
        except GLib.GError as fehler:
            raise Fehlschlag(f"{angebot[0]} on {art} \u201e{n}\u201c got no answer: {fehler.message}")
        dauer = time.monotonic() - beginn
        if not ok:
            raise Fehlschlag(f"{angebot[0]} on {art} \u201e{n}\u201c was refused")
        # A press returns at once; its work follows. A screen reader waits for the answer.
        if dauer > 1.0:
            raise Fehlschlag(f"{angebot[0]} on {art} \u201e{n}\u201c answered only after {dauer:.1f} s")
        sage(f"pressed {art} \u201e{n}\u201c ({angebot[0]}, answered in {dauer * 1000:.0f} ms)")
        return obj

    def tippen(self, art, n, text, wurzel=None):
        def beschreibbar():
            obj = self.suchen(art, n, wurzel)
            if obj is not None and zustand(obj, pyatspi.STATE_SENSITIVE) and zustand(
                    obj, pyatspi.STATE_EDITABLE):
                return obj
            return None
        obj = warten(f"{art} \u201e{n}\u201c, usable", beschreibbar)
        obj.queryEditableText().setTextContents(text)
        warten(f"the text \u201e{text}\u201c in {art} \u201e{n}\u201c",
               lambda: obj.queryText().getText(0, -1) == text)
        sage(f"typed \u201e{text}\u201c into {art} \u201e{n}\u201c (EditableText)")
        return obj

    def fokus_pruefen(self, art, n, wo):
        """The item of that role and name has the keyboard, as the bus reports it."""
        def hat():
            obj = self.suchen(art, n)
            return obj if obj is not None and zustand(obj, pyatspi.STATE_FOCUSED) else None
        warten(f"the keyboard on {art} \u201e{n}\u201c ({wo})", hat, 5)
        sage(f"  the keyboard is on {art} \u201e{n}\u201c")

    def fenster_erwarten(self, art, n, sekunden=10.0):
        def da():
            for f in self.fenster():
                if rolle(f) == ROLLEN[art] and (n is None or name(f) == n):
                    return f
            return None
        f = warten(f"{art} \u201e{n}\u201c", da, sekunden)
        return f

    def fenster_weg(self, f, was):
        warten(f"{was} closed", lambda: not zeigt(f), 10)

    # -- what is offered ----------------------------------------------------------------------

    def angebote_pruefen(self, stand):
        """No item that cannot be used now offers a click: hidden or greyed items stay quiet."""
        falsch = []
        for f in kinder(self.app):
            for obj in alle(f, nurgezeigte=False):
                angebot = [a for a in aktionen(obj) if a in KLICKAKTIONEN]
                if not angebot:
                    continue
                if not zeigt(obj) or not zustand(obj, pyatspi.STATE_SENSITIVE):
                    falsch.append(f"{beschreibung(obj)} offers {angebot[0]} while "
                                  f"{'hidden' if not zeigt(obj) else 'greyed'}")
        for n in falsch:
            sage(f"  GAP: {n}")
        if falsch:
            raise Fehlschlag(f"{stand}: {len(falsch)} items offered that cannot be used")

    def namen_pruefen(self, stand):
        """Every shown control has a name."""
        ohne = []
        for f in self.fenster():
            for obj in alle(f):
                r = rolle(obj)
                if r in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_LINK, pyatspi.ROLE_CHECK_BOX,
                         pyatspi.ROLE_TEXT, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_DIALOG,
                         pyatspi.ROLE_ALERT, pyatspi.ROLE_FRAME) and not name(obj):
                    ohne.append(sicher(lambda: obj.getRoleName(), "?"))
        if ohne:
            raise Fehlschlag(f"{stand}: shown controls without a name: {', '.join(ohne)}")
        leer = [o for f in self.fenster() for o in alle(f) if rolle(o) == pyatspi.ROLE_LABEL and not name(o)]
        if leer:
            sage(f"  NOTE {stand}: {len(leer)} shown labels without text")

    def pruefen(self, stand):
        """Names, what is offered and the reading order, as a user finds the window in this state."""
        self.namen_pruefen(stand)
        self.angebote_pruefen(stand)
        return self.lesefolge(stand)

    # -- reading order ------------------------------------------------------------------------

    def lesefolge(self, stand, hoechstens=40):
        """Tab from the focused item round the window; the items in the order the bus reports
        their focus."""
        if self.ohnelesefolge:
            return []
        folge = []
        for _ in range(hoechstens):
            zaehler = self.fokuszaehler
            pyatspi.Registry.generateKeyboardEvent(TAB, None, pyatspi.KEY_SYM)
            try:
                warten("the keyboard moving on Tab", lambda: self.fokuszaehler != zaehler, 2)
            except Fehlschlag:
                break
            pumpen(0.05)
            eintrag = beschreibung(self.fokus)
            if folge and eintrag == folge[0]:
                break
            folge.append(eintrag)
        else:
            raise Fehlschlag(f"{stand}: Tab did not come round within {hoechstens} steps")
        if not folge:
            raise Fehlschlag(f"{stand}: Tab moved the keyboard nowhere")
        # Begun wherever the keyboard was, the round is shown as the window reads it, Ende last;
        # where the first Tab went is said beside it.
        erster = folge[0]
        ende = next((i for i, e in enumerate(folge) if e == "Knopf \u201eEnde\u201c"), None)
        if ende is not None:
            folge = folge[ende + 1:] + folge[:ende + 1]
        sage(f"reading order ({stand}): " + " > ".join(folge) + f"  (first Tab: {erster})")
        # Ende is in every round, and after it the round begins again at the path's start, or at
        # "über Fortolan" while the about panel hides the path.
        if ende is None:
            raise Fehlschlag(f"{stand}: Tab never reached Ende")
        if folge[0] not in ("Knopf \u201eStart\u201c", "Knopf \u201eüber Fortolan\u201c"):
            raise Fehlschlag(f"{stand}: after Ende Tab goes to {folge[0]}, not to the start of the order")
        return folge

    # -- the hint window ----------------------------------------------------------------------

    def hinweis(self, sekunden=10.0):
        """A hint window takes the keyboard and is read as a dialog; "Hinweis ausblenden" closes it."""
        def da():
            for f in self.fenster():
                if rolle(f) == pyatspi.ROLE_DIALOG and name(f) != "neues Spiel":
                    return f
            return None
        f = warten("the hint window", da, sekunden)
        texte = [name(o) for o in alle(f) if rolle(o) == pyatspi.ROLE_LABEL and name(o)]
        sage(f"hint window: dialog \u201e{name(f)}\u201c")
        for t in texte[1:]:
            sage(f"  reads: {t[:100]}{'…' if len(t) > 100 else ''}")
        self.fokus_pruefen("Verweis", "Hinweis ausblenden", "hint window")
        self.druecken("Verweis", "Hinweis ausblenden", wurzel=f)
        self.fenster_weg(f, "the hint window")
        warten("the main window active again",
               lambda: zustand(self.hauptfenster(), pyatspi.STATE_ACTIVE), 5)
        sage("  closed; the main window has the keyboard again")
        return name(f)


def fenstermanager():
    """True when a window manager runs on the display, None when that cannot be told."""
    if not shutil.which("xprop"):
        return None
    aus = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True,
                         text=True, timeout=10)
    return aus.returncode == 0 and "window id" in aus.stdout


def fenstermanager_starten():
    """A window manager gives a window the keyboard back when a dialog above it closes; on a bare
    virtual screen nobody does. Starts openbox for the run where none runs; None when none could be
    had (the reading orders are then left out)."""
    laeuft = fenstermanager()
    if laeuft:
        return False
    if laeuft is None or not shutil.which("openbox"):
        return None
    wm = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        warten("openbox", fenstermanager, 10)
    except Fehlschlag:
        wm.terminate()
        return None
    sage("started openbox: no window manager ran on the display")
    return wm


def reihen_aus_datei(reihenprogramm, datei):
    """The rows of a tip file as fortolan-reihen decodes them."""
    aus = subprocess.run([reihenprogramm, "--datei", datei], capture_output=True, text=True,
                         timeout=30)
    if aus.returncode != 0:
        raise Fehlschlag(f"fortolan-reihen --datei {datei}: {aus.stderr.strip()}")
    reihen = []
    for zeile in aus.stdout.splitlines():
        teile = zeile.split(None, 2)
        if len(teile) == 3 and teile[0].isdigit():
            reihen.append(teile[2].replace(" ", ""))
    return reihen


def ablauf(f, args):
    f.starten()
    haupt = f.fenster_erwarten("Fenster", "Fortolan", 20)
    sage(f"main window: frame \u201e{name(haupt)}\u201c")
    f.finden("Knopf", "Start", 20)
    ende = f.suchen("Knopf", "Ende")
    sage(f"  Ende says: \u201e{sicher(lambda: ende.description, '')}\u201c")
    f.pruefen("start")

    f.druecken("Knopf", "Start")
    f.finden("Knopf", "Spiel", 20)
    f.angebote_pruefen("after Start")
    f.druecken("Knopf", "Spiel")
    f.finden("Verweis", "neues Spiel")
    f.pruefen("Spiel")

    # The new-game dialog: it takes the keyboard in its named field.
    for versuch in (1, 2):
        f.druecken("Verweis", "neues Spiel")
        dialog = f.fenster_erwarten("Dialog", "neues Spiel")
        sage("dialog \u201eneues Spiel\u201c opened")
        f.namen_pruefen("new-game dialog")
        f.fokus_pruefen("Text", "Spielname", "new-game dialog")
        f.tippen("Text", "Spielname", args.spiel, wurzel=dialog)
        f.druecken("Verweis", "übernehmen", wurzel=dialog)
        if versuch == 1:
            f.fenster_weg(dialog, "the new-game dialog")
            liste = f.finden("Liste", "Welches Spiel soll es sein:", bedienbar=False)
            feld = warten("the edit field of the game list", lambda: (kinder(liste) or [None])[0])
            warten(f"\u201e{args.spiel}\u201c in the game list",
                   lambda: feld.queryText().getText(0, -1) == args.spiel)
            sage(f"  the game list shows \u201e{args.spiel}\u201c")
    # The same name again: a message box says so and takes the keyboard.
    meldung = f.fenster_erwarten("Meldung", None)
    text = " ".join(name(o) for o in alle(meldung) if rolle(o) == pyatspi.ROLE_LABEL and name(o))
    sage(f"message box: alert \u201e{name(meldung)}\u201c: {text}")
    if "existiert bereits" not in text:
        raise Fehlschlag(f"the message box for a name taken says: {text}")
    f.fokus_pruefen("Knopf", "OK", "message box")
    f.druecken("Knopf", "OK", wurzel=meldung)
    f.fenster_weg(meldung, "the message box")
    dialog = f.fenster_erwarten("Dialog", "neues Spiel")
    sage("  the dialog is back with the refused name")
    f.fokus_pruefen("Text", "Spielname", "new-game dialog again")
    f.druecken("Verweis", "abbrechen", wurzel=dialog)
    f.fenster_weg(dialog, "the new-game dialog")

    f.druecken("Verweis", "Spiel beginnen")
    warten(f"the window named \u201eFortolan – {args.spiel}\u201c",
           lambda: name(f.hauptfenster()) == f"Fortolan – {args.spiel}")
    sage(f"  the window is named \u201e{name(f.hauptfenster())}\u201c")
    f.finden("Knopf", "Daten", 20)
    f.druecken("Knopf", "Daten")
    f.finden("Kasten", "Vorname")
    f.pruefen("Daten")
    f.druecken("Kasten", "Vorname")
    f.tippen("Text", "Vorname", args.vorname)
    if args.geburtstag:
        # A birthday with its star signs: the whole drawing, each phase paced.
        f.druecken("Kasten", "Geburtstag")
        f.tippen("Text", "Geburtstag", args.geburtstag)
        f.druecken("Kasten", "Sternbildangaben verwenden")
    f.druecken("Verweis", "weiter zur Ziehung")
    f.finden("Knopf", "Ziehung", 20)
    f.druecken("Knopf", "Ziehung")
    f.finden("Verweis", "Ziehung beginnen")
    f.pruefen("Ziehung, before the run")

    # The drawing, listened to as a screen reader hears it. Qt names the object whose name
    # changed, not the new name, so the bus is read while the events come: nothing else is
    # done meanwhile but watching the link, which stops the run while it runs.
    f.ereignisse.clear()
    f.mitschnitt = True
    beginn = time.monotonic()
    verweis = f.druecken("Verweis", "Ziehung beginnen")
    namen = []
    ende = beginn + args.ziehungszeit
    hinweis_zu = False
    tab_antwort = None
    # How long each reading of the link waited for its answer, by the time into the run.
    antworten = []
    while not namen or namen[-1] != "zu den Fortolan":
        if time.monotonic() > ende:
            raise Fehlschlag(f"the drawing did not end within {args.ziehungszeit:g} s")
        pumpen(0.1)
        gefragt = time.monotonic()
        n = name(verweis)
        antworten.append((gefragt - beginn, time.monotonic() - gefragt))
        if n and (not namen or namen[-1] != n):
            namen.append(n)
            sage(f"  after {time.monotonic() - beginn:4.1f} s the link reads \u201e{n}\u201c")
        # The hint that came with the run is dismissed while the run goes on; then a Tab, as a
        # user moves about the window meanwhile, must be answered at once.
        if not hinweis_zu and any(a == "window:activate" and q.startswith("Dialog")
                                  for _, a, q, _ in f.ereignisse):
            f.hinweis()
            hinweis_zu = True
        elif hinweis_zu and tab_antwort is None and n == "Ziehung abbrechen":
            zaehler = f.fokuszaehler
            gesendet = time.monotonic()
            pyatspi.Registry.generateKeyboardEvent(TAB, None, pyatspi.KEY_SYM)
            warten("the keyboard moving on a Tab during the drawing",
                   lambda: f.fokuszaehler != zaehler, 5)
            tab_antwort = time.monotonic() - gesendet
            sage(f"  a Tab during the drawing moved the keyboard to {beschreibung(f.fokus)} "
                 f"in {tab_antwort * 1000:.0f} ms")
            if tab_antwort > 1.0:
                raise Fehlschlag(f"a Tab during the drawing was answered only after {tab_antwort:.1f} s")
    pumpen(0.5)
    f.mitschnitt = False
    dauer = time.monotonic() - beginn
    sage(f"the drawing ended after {dauer:.1f} s")
    gehoert = f.ereignisse[:]
    if not hinweis_zu:
        raise Fehlschlag("no hint window took the keyboard during the drawing")
    if tab_antwort is None:
        sage("  (the drawing ended before a Tab could be sent during it)")
    # Its name is read when the event is handled, which a short run may outpace.
    if any(q.startswith("Verweis") and w == "Ziehung abbrechen" for _, _, q, w in gehoert):
        sage("  while it ran, the link read \u201eZiehung abbrechen\u201c")
    # The hint of a missing birthday came with the run, was opened and took the keyboard at once.
    geoeffnet = next((t for t, a, q, _ in gehoert if a in ("window:create", "object:state-changed:showing")
                      and q.startswith("Dialog")), None)
    aktiv = next((t for t, a, q, _ in gehoert if a == "window:activate" and q.startswith("Dialog")), None)
    if not any(a.startswith("object:state-changed:focused") and w == "on"
               and q == "Verweis \u201eHinweis ausblenden\u201c" for _, a, q, w in gehoert):
        raise Fehlschlag("no hint window took the keyboard during the drawing")
    bezug = geoeffnet if geoeffnet is not None else beginn
    sage(f"  the hint window was active {(aktiv - bezug) * 1000:.0f} ms after it "
         f"{'opened' if geoeffnet is not None else 'was asked for'}")
    # A screen reader reads the hint as it takes the keyboard: within a second of its opening.
    if aktiv - bezug > 1.0:
        raise Fehlschlag(f"the hint window's activation came {aktiv - bezug:.1f} s after it opened")
    if args.geburtstag:
        antworten_pruefen(antworten)
    leicht_pruefen(gehoert, dauer)
    f.namen_pruefen("Ziehung, after the run")
    f.angebote_pruefen("Ziehung, after the run")

    f.druecken("Verweis", "zu den Fortolan")
    f.finden("Knopf", "Die Zwölf", 20)
    f.druecken("Knopf", "Die Zwölf")
    if not args.geburtstag:
        # Without star signs the rows come with a hint.
        f.hinweis()
    f.finden("Verweis", "Mit Ziehung vergleichen", 20)
    def zwoelf():
        # One list, each row an item: "Reihe 1: 1, 2, 3, 4, 5, 7".
        reihen = []
        for o in alle(f.hauptfenster()):
            treffer = REIHENEINTRAG.match(name(o)) if rolle(o) == pyatspi.ROLE_LIST_ITEM else None
            if treffer:
                reihen.append("".join(f"{int(z):2}," for z in treffer.group(2).split(", ")))
        return reihen if len(reihen) == 12 else None
    reihen = warten("twelve rows in \u201eDie Zwölf\u201c", zwoelf, 20)
    sage("\u201eDie Zwölf\u201c shows twelve rows:")
    for i, r in enumerate(reihen, 1):
        sage(f"  {i:2} {r}")
    datei = os.path.join(f.heim, "data", "Fortolan", args.spiel, "die12.txt")
    if not os.path.isfile(datei):
        raise Fehlschlag(f"{datei} was not written")
    sage(f"{datei} written ({os.path.getsize(datei)} bytes)")
    # Beside Fortolan in the build folder, or installed beside it.
    ordner = os.path.dirname(f.programm)
    reihenprogramm = next((p for p in (os.path.join(ordner, "reihen", "fortolan-reihen"),
                                       os.path.join(ordner, "fortolan-reihen"))
                           if os.access(p, os.X_OK)), None)
    if reihenprogramm:
        aus_datei = reihen_aus_datei(reihenprogramm, datei)
        if aus_datei != [r.replace(" ", "") for r in reihen]:
            raise Fehlschlag(f"the rows shown differ from those in die12.txt: {aus_datei}")
        sage("  fortolan-reihen --datei reads the same twelve rows from it")
    else:
        sage("  (fortolan-reihen not built beside Fortolan: the file's rows are not compared)")
    folge = f.pruefen("Die Zwölf")
    # Tab into the list lands on its row, which a screen reader then reads, not on the bare list.
    if folge and not any(e.startswith("list item \u201eReihe 1: ") for e in folge):
        raise Fehlschlag("Tab into the rows of \u201eDie Zwölf\u201c did not reach row 1: " + " > ".join(folge))

    f.druecken("Knopf", "über Fortolan")
    f.finden("Verweis", "zurück")
    f.pruefen("about panel")
    f.druecken("Verweis", "zurück")
    f.finden("Knopf", "Die Zwölf", 20)

    f.druecken("Knopf", "Ende")
    try:
        status = f.prozess.wait(15)
    except subprocess.TimeoutExpired:
        raise Fehlschlag("Fortolan was still running 15 s after Ende")
    if status != 0:
        raise Fehlschlag(f"Fortolan ended with status {status} after Ende")
    sage("Ende: Fortolan ended with status 0")
    return gehoert


def antworten_pruefen(antworten):
    """While the paced phases of 0.2 s a step run (the Haus, Element and Planeten phases, from some
    51 s to 95 s into a drawing with star signs), Fortolan answers a question on the bus at once,
    not only at its next step: a screen reader that waited for each answer would fall behind."""
    dauern = sorted(d for t, d in antworten if 51.0 < t < 95.0)
    if not dauern:
        sage("  (no reading of the link in the slow phases)")
        return
    mitte = dauern[len(dauern) // 2]
    sage(f"  in the slow phases the bus answered {len(dauern)} readings in {mitte * 1000:.0f} ms "
         f"(median), {dauern[-1] * 1000:.0f} ms at most")
    if mitte > 0.05:
        raise Fehlschlag(f"during the drawing the bus answered a reading only after {mitte * 1000:.0f} ms "
                         "(median): the answers wait for the next step")


def leicht_pruefen(gehoert, dauer):
    """The drawing stays light: what decorates (the balls, the bars, the bar's caption) tells
    nothing, each phase text comes once, the progress at most once a second and at each phase."""
    # A ball shows a number, the bar's caption a percentage: either told is decoration told.
    zier = [(a, w) for _, a, q, w in gehoert if q == "Label" and a.startswith("object:property-change")
            and re.fullmatch(r"\s*\d*\s*%?\s*|fortolanStumm", w or "")
            and not a.endswith("accessible-description")]
    if zier:
        beispiele = ", ".join(sorted({f"{a.split(':')[-1]} {w!r}" for a, w in zier})[:8])
        raise Fehlschlag(f"during the drawing, labels told {len(zier)} changes: {beispiele}")
    # A ball (decoration, so without a name of its own) that shows or hides tells nothing either.
    kugeln = [a for _, a, q, w in gehoert if q == "Label" and a.startswith("object:state-changed:showing")
              and w == "fortolanStumm"]
    if kugeln:
        raise Fehlschlag(f"during the drawing, decorating labels told {len(kugeln)} times that they "
                         "showed or hid")
    # The rows of "Die Zwölf" are hidden during the drawing: set at its end, they tell nothing yet.
    reihen = [w for _, a, q, w in gehoert if q.startswith("list item") or (
        q == "Label" and REIHE.match(w or ""))]
    if reihen:
        raise Fehlschlag(f"during the drawing, the hidden rows told {len(reihen)} changes, "
                         f"such as {reihen[0]!r}")
    texte = [w for _, a, q, w in gehoert if a.endswith("accessible-name") and q.startswith("status bar")]
    werte = [w for _, a, q, w in gehoert if "value" in a and q.startswith("progress bar")]
    namen = [w for _, a, q, w in gehoert if a.endswith("accessible-name") and q.startswith("progress bar")]
    if namen:
        raise Fehlschlag(f"the progress bar told its name {len(namen)} times during the drawing")
    grenze = int(dauer) + len(texte) + 2
    if len(werte) > grenze:
        raise Fehlschlag(f"the progress bar told {len(werte)} values in {dauer:.0f} s "
                         f"({len(texte)} phase texts): more than one a second")
    sage(f"  light: no decorating label told a change; {len(texte)} phase texts, "
         f"{len(werte)} progress values in {dauer:.0f} s")


def horchen_ausgeben(gehoert, alles, gesagt):
    """What Fortolan said as notifications all along, and what the bus told a screen reader
    during the drawing, by kind."""
    sage("Fortolan said (notifications, in order):")
    for t in gesagt:
        sage(f"  {t[:160]}{'…' if len(t) > 160 else ''}")
    sage("during the drawing the bus carried:")
    arten = {}
    for _, art, quelle, _ in gehoert:
        schluessel = (art, quelle.split(" \u201e")[0])
        arten[schluessel] = arten.get(schluessel, 0) + 1
    for (art, r), anzahl in sorted(arten.items()):
        sage(f"  {anzahl:5} x {art} from a {r}")
    if not any(a == "object:announcement" for _, a, _, _ in gehoert):
        sage("  (no object:announcement: the Qt on this machine sends none)")
    phasen = []
    for _, art, quelle, wert in gehoert:
        if art.endswith("accessible-name") and quelle.startswith("status bar") and (
                not phasen or phasen[-1] != wert):
            phasen.append(wert)
    werte = [w for _, a, q, w in gehoert if "value" in a and q.startswith("progress bar")]
    fokus = [q for _, a, q, w in gehoert if a.startswith("object:state-changed:focused") and w == "on"]
    sage(f"  phase texts of the status bar, in order ({len(phasen)} distinct):")
    for p in phasen:
        sage(f"    {p}")
    if werte:
        sage(f"  progress bar \u201eStatus der Gesamtziehung\u201c: {len(werte)} values, "
             f"{werte[0]} … {werte[-1]} per cent")
    sage("  keyboard focus moved to: " + (" > ".join(dict.fromkeys(fokus)) or "nothing"))
    if alles:
        sage("every event, in order (repeats folded; seconds after the first, as handled):")
        vorher, vorher_zeit, anzahl = None, 0.0, 0
        start = gehoert[0][0] if gehoert else 0.0
        for zeit, art, quelle, wert in gehoert + [(0, None, None, None)]:
            jetzt = (art, quelle, wert)
            if jetzt == vorher:
                anzahl += 1
                continue
            if vorher is not None:
                sage(f"  {vorher_zeit - start:6.2f} {vorher[0]} {vorher[1]}: {vorher[2]!r}"
                     + (f" (x{anzahl})" if anzahl > 1 else ""))
            vorher, vorher_zeit, anzahl = jetzt, zeit, 1


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("programm", nargs="?", default=os.path.join(WURZEL, "build", "app", "Fortolan"),
                   help="the Fortolan program (default: build/app/Fortolan)")
    p.add_argument("--zuhoeren", action="store_true",
                   help="print every event the bus carries during the drawing")
    p.add_argument("--spiel", default="Anna", help="the game to make (default: Anna)")
    p.add_argument("--vorname", default="abc", help="the first name typed (default: abc)")
    p.add_argument("--geburtstag", default="05.02.1975",
                   help="the birthday typed, with the star signs ticked: a whole drawing of some "
                        "100 s (default: 05.02.1975; empty for none, a drawing of a second)")
    p.add_argument("--ziehungszeit", type=float, default=180.0,
                   help="seconds the drawing may take (default: 180)")
    args = p.parse_args()

    programm = os.path.abspath(args.programm)
    if not os.access(programm, os.X_OK):
        print(f"no Fortolan program at {programm}: build it first (cmake --build build "
              "--target Fortolan fortolan-reihen)", file=sys.stderr)
        return FEHLT
    if not os.environ.get("DISPLAY"):
        print("no X display: run under xvfb-run -a dbus-run-session -- …", file=sys.stderr)
        return FEHLT
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        print("no D-Bus session: run under dbus-run-session -- …", file=sys.stderr)
        return FEHLT
    if not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
        print("at-spi2-core is missing: apt-get install at-spi2-core", file=sys.stderr)
        return FEHLT

    # A call the program does not answer within 3 s fails (libatspi's own limit is 0.8 s).
    Atspi.set_timeout(3000, 15000)
    f = Fortolan(programm, args.zuhoeren)
    wm = None
    try:
        wm = fenstermanager_starten()
        if wm is None:
            f.ohnelesefolge = True
            sage("no window manager runs and none can be started (packages openbox and "
                 "x11-utils): the reading orders are left out")
        gehoert = ablauf(f, args)
        horchen_ausgeben(gehoert, args.zuhoeren, f.gesagt)
        sage("OK: a game's rows made through the accessibility bus alone")
        return 0
    except (Fehlschlag, GLib.GError) as fehler:
        grund = fehler.message if isinstance(fehler, GLib.GError) else str(fehler)
        print(f"FAILED: {grund}", file=sys.stderr)
        ausgabe = f.ausgabe()
        if ausgabe:
            print("Fortolan's output:\n" + ausgabe, file=sys.stderr)
        return 1
    finally:
        f.beenden()
        if wm:
            wm.terminate()
            wm.wait()


if __name__ == "__main__":
    sys.exit(main())
