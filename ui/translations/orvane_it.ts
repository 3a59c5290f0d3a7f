<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Announcer</name>
    <message>
        <source>%1 DVs: %2</source>
        <comment>a row&apos;s DVs: the stat, then its DVs or none</comment>
        <translation>DV di %1: %2</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no DV</comment>
        <translation>nessuno</translation>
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
        <translation>Inserisci un livello.</translation>
    </message>
    <message>
        <source>Please enter a correct Level amount.</source>
        <translation>Inserisci un livello valido.</translation>
    </message>
    <message>
        <source>One of your stats is too high. Please set it right.</source>
        <translation>Una delle statistiche è troppo alta. Correggila.</translation>
    </message>
    <message>
        <source>One of your stats is too low. Please set it right.</source>
        <translation>Una delle statistiche è troppo bassa. Correggila.</translation>
    </message>
    <message>
        <source>One of the Effort Points Values is too high. Please fix it.</source>
        <translation>Uno dei valori dei punti allenamento è troppo alto. Correggilo.</translation>
    </message>
    <message>
        <source>One of the Effort Points Values is too low. Please make sure it is at least 2.</source>
        <translation>Uno dei valori dei punti allenamento è troppo basso. Deve essere almeno&#xa0;2.</translation>
    </message>
</context>
<context>
    <name>Stat</name>
    <message>
        <source>Attack</source>
        <translation>Attacco</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Difesa</translation>
    </message>
    <message>
        <source>Special Attack</source>
        <translation>Attacco Speciale</translation>
    </message>
    <message>
        <source>Special Defense</source>
        <translation>Difesa Speciale</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
</context>
<context>
    <name>orvane::OrvaneForm</name>
    <message>
        <source>Calculate DV</source>
        <translation>Calcola DV</translation>
    </message>
    <message>
        <source>Recalculate DV</source>
        <translation>Ricalcola DV</translation>
    </message>
    <message>
        <source>Ability Value</source>
        <translation>Statistica</translation>
    </message>
    <message>
        <source>Pokemon</source>
        <translation>Pokémon</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Wild</source>
        <translation>Selvatico</translation>
    </message>
    <message>
        <source>Fully Trained</source>
        <translation>Allenato al massimo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>DV Possibilities</source>
        <translation>DV possibili</translation>
    </message>
    <message>
        <source>Effort Points</source>
        <translation>Punti allenamento</translation>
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
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Recalculate</source>
        <translation>&amp;Ricalcola</translation>
    </message>
    <message>
        <source>&amp;Simple</source>
        <translation>&amp;Semplice</translation>
    </message>
    <message>
        <source>&amp;Complex</source>
        <translation>&amp;Complessa</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>a stat box&apos;s description: its column, then its row&apos;s DVs</comment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Simple mode: choose Wild or Fully Trained.</source>
        <translation>Modalità semplice: scegli Selvatico o Allenato al massimo.</translation>
    </message>
    <message>
        <source>Complex mode: type the effort points of each stat.</source>
        <translation>Modalità complessa: inserisci i punti allenamento di ogni statistica.</translation>
    </message>
    <message>
        <source>Reset: no DVs shown.</source>
        <translation>Azzerato: nessun DV mostrato.</translation>
    </message>
</context>
</TS>
