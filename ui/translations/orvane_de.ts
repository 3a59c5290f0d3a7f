<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Announcer</name>
    <message>
        <source>%1 DVs: %2</source>
        <comment>a row&apos;s DVs: the stat, then its DVs or none</comment>
        <translation>DVs für %1: %2</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no DV</comment>
        <translation>keine</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between two DVs</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>a row&apos;s DVs as a sentence</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source> </source>
        <comment>between two sentences</comment>
        <translation> </translation>
    </message>
</context>
<context>
    <name>RequestMessage</name>
    <message>
        <source>Please enter a level amount.</source>
        <translation>Bitte gib ein Level ein.</translation>
    </message>
    <message>
        <source>Please enter a correct Level amount.</source>
        <translation>Bitte gib ein gültiges Level ein.</translation>
    </message>
    <message>
        <source>One of your stats is too high. Please set it right.</source>
        <translation>Einer deiner Statuswerte ist zu hoch. Bitte korrigiere ihn.</translation>
    </message>
    <message>
        <source>One of your stats is too low. Please set it right.</source>
        <translation>Einer deiner Statuswerte ist zu niedrig. Bitte korrigiere ihn.</translation>
    </message>
    <message>
        <source>One of the Effort Points Values is too high. Please fix it.</source>
        <translation>Einer der Fleißpunktwerte ist zu hoch. Bitte korrigiere ihn.</translation>
    </message>
    <message>
        <source>One of the Effort Points Values is too low. Please make sure it is at least 2.</source>
        <translation>Einer der Fleißpunktwerte ist zu niedrig. Er muss mindestens&#xa0;2 sein.</translation>
    </message>
</context>
<context>
    <name>Stat</name>
    <message>
        <source>Attack</source>
        <translation>Angriff</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Verteidigung</translation>
    </message>
    <message>
        <source>Special Attack</source>
        <translation>Spezialangriff</translation>
    </message>
    <message>
        <source>Special Defense</source>
        <translation>Spezialverteidigung</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Initiative</translation>
    </message>
</context>
<context>
    <name>orvane::OrvaneForm</name>
    <message>
        <source>Calculate DV</source>
        <translation>DVs berechnen</translation>
    </message>
    <message>
        <source>Recalculate DV</source>
        <translation>DVs neu berechnen</translation>
    </message>
    <message>
        <source>Ability Value</source>
        <translation>Statuswert</translation>
    </message>
    <message>
        <source>Pokemon</source>
        <translation>Pokémon</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Wild</source>
        <translation>Wild</translation>
    </message>
    <message>
        <source>Fully Trained</source>
        <translation>Voll trainiert</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>DV Possibilities</source>
        <translation>Mögliche DVs</translation>
    </message>
    <message>
        <source>Effort Points</source>
        <translation>Fleißpunkte</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a box&apos;s name: its row, then its column</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 DV %2</source>
        <comment>a DV label&apos;s name: its row, then the DV</comment>
        <translation>%1, DV %2</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Recalculate</source>
        <translation>&amp;Neu berechnen</translation>
    </message>
    <message>
        <source>&amp;Simple</source>
        <translation>&amp;Einfach</translation>
    </message>
    <message>
        <source>&amp;Complex</source>
        <translation>&amp;Komplex</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>a stat box&apos;s description: its column, then its row&apos;s DVs</comment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Simple mode: choose Wild or Fully Trained.</source>
        <translation>Einfacher Modus: Wähle „Wild“ oder „Voll trainiert“.</translation>
    </message>
    <message>
        <source>Complex mode: type the effort points of each stat.</source>
        <translation>Komplexer Modus: Gib die Fleißpunkte jedes Statuswerts ein.</translation>
    </message>
    <message>
        <source>Reset: no DVs shown.</source>
        <translation>Zurückgesetzt: keine DVs angezeigt.</translation>
    </message>
</context>
</TS>
