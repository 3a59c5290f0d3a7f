<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Announcer</name>
    <message>
        <source>%1 DVs: %2</source>
        <comment>a row&apos;s DVs: the stat, then its DVs or none</comment>
        <translation>DV en %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no DV</comment>
        <translation>aucun</translation>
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
        <translation>Veuillez entrer un niveau.</translation>
    </message>
    <message>
        <source>Please enter a correct Level amount.</source>
        <translation>Veuillez entrer un niveau valide.</translation>
    </message>
    <message>
        <source>One of your stats is too high. Please set it right.</source>
        <translation>Une de vos statistiques est trop élevée. Veuillez la corriger.</translation>
    </message>
    <message>
        <source>One of your stats is too low. Please set it right.</source>
        <translation>Une de vos statistiques est trop basse. Veuillez la corriger.</translation>
    </message>
    <message>
        <source>One of the Effort Points Values is too high. Please fix it.</source>
        <translation>Une des valeurs de points d’effort est trop élevée. Veuillez la corriger.</translation>
    </message>
    <message>
        <source>One of the Effort Points Values is too low. Please make sure it is at least 2.</source>
        <translation>Une des valeurs de points d’effort est trop basse. Elle doit valoir au moins&#xa0;2.</translation>
    </message>
</context>
<context>
    <name>Stat</name>
    <message>
        <source>Attack</source>
        <translation>Attaque</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Défense</translation>
    </message>
    <message>
        <source>Special Attack</source>
        <translation>Attaque Spéciale</translation>
    </message>
    <message>
        <source>Special Defense</source>
        <translation>Défense Spéciale</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
</context>
<context>
    <name>orvane::OrvaneForm</name>
    <message>
        <source>Calculate DV</source>
        <translation>Calculer les DV</translation>
    </message>
    <message>
        <source>Recalculate DV</source>
        <translation>Recalculer les DV</translation>
    </message>
    <message>
        <source>Ability Value</source>
        <translation>Statistique</translation>
    </message>
    <message>
        <source>Pokemon</source>
        <translation>Pokémon</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Wild</source>
        <translation>Sauvage</translation>
    </message>
    <message>
        <source>Fully Trained</source>
        <translation>Entraîné au maximum</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>DV Possibilities</source>
        <translation>DV possibles</translation>
    </message>
    <message>
        <source>Effort Points</source>
        <translation>Points d’effort</translation>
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
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Recalculate</source>
        <translation>&amp;Recalculer</translation>
    </message>
    <message>
        <source>&amp;Simple</source>
        <translation>&amp;Simple</translation>
    </message>
    <message>
        <source>&amp;Complex</source>
        <translation>&amp;Complexe</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>a stat box&apos;s description: its column, then its row&apos;s DVs</comment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Simple mode: choose Wild or Fully Trained.</source>
        <translation>Mode simple&#xa0;: choisissez «&#xa0;Sauvage&#xa0;» ou «&#xa0;Entraîné au maximum&#xa0;».</translation>
    </message>
    <message>
        <source>Complex mode: type the effort points of each stat.</source>
        <translation>Mode complexe&#xa0;: entrez les points d’effort de chaque statistique.</translation>
    </message>
    <message>
        <source>Reset: no DVs shown.</source>
        <translation>Réinitialisé&#xa0;: aucun DV affiché.</translation>
    </message>
</context>
</TS>
