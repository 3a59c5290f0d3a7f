<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Announcer</name>
    <message>
        <source>%1 DVs: %2</source>
        <comment>a row&apos;s DVs: the stat, then its DVs or none</comment>
        <translation>DV de %1: %2</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no DV</comment>
        <translation>ninguno</translation>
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
        <translation>Introduce un nivel.</translation>
    </message>
    <message>
        <source>Please enter a correct Level amount.</source>
        <translation>Introduce un nivel válido.</translation>
    </message>
    <message>
        <source>One of your stats is too high. Please set it right.</source>
        <translation>Una de tus estadísticas es demasiado alta. Corrígela.</translation>
    </message>
    <message>
        <source>One of your stats is too low. Please set it right.</source>
        <translation>Una de tus estadísticas es demasiado baja. Corrígela.</translation>
    </message>
    <message>
        <source>One of the Effort Points Values is too high. Please fix it.</source>
        <translation>Uno de los valores de puntos de esfuerzo es demasiado alto. Corrígelo.</translation>
    </message>
    <message>
        <source>One of the Effort Points Values is too low. Please make sure it is at least 2.</source>
        <translation>Uno de los valores de puntos de esfuerzo es demasiado bajo. Debe ser como mínimo&#xa0;2.</translation>
    </message>
</context>
<context>
    <name>Stat</name>
    <message>
        <source>Attack</source>
        <translation>Ataque</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Defensa</translation>
    </message>
    <message>
        <source>Special Attack</source>
        <translation>Ataque Especial</translation>
    </message>
    <message>
        <source>Special Defense</source>
        <translation>Defensa Especial</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
</context>
<context>
    <name>orvane::OrvaneForm</name>
    <message>
        <source>Calculate DV</source>
        <translation>Calcular DV</translation>
    </message>
    <message>
        <source>Recalculate DV</source>
        <translation>Recalcular DV</translation>
    </message>
    <message>
        <source>Ability Value</source>
        <translation>Estadística</translation>
    </message>
    <message>
        <source>Pokemon</source>
        <translation>Pokémon</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Wild</source>
        <translation>Salvaje</translation>
    </message>
    <message>
        <source>Fully Trained</source>
        <translation>Entrenado al máximo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>DV Possibilities</source>
        <translation>DV posibles</translation>
    </message>
    <message>
        <source>Effort Points</source>
        <translation>Puntos de esfuerzo</translation>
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
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Recalculate</source>
        <translation>&amp;Recalcular</translation>
    </message>
    <message>
        <source>&amp;Simple</source>
        <translation>&amp;Simple</translation>
    </message>
    <message>
        <source>&amp;Complex</source>
        <translation>&amp;Complejo</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>a stat box&apos;s description: its column, then its row&apos;s DVs</comment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Simple mode: choose Wild or Fully Trained.</source>
        <translation>Modo simple: elige Salvaje o Entrenado al máximo.</translation>
    </message>
    <message>
        <source>Complex mode: type the effort points of each stat.</source>
        <translation>Modo complejo: introduce los puntos de esfuerzo de cada estadística.</translation>
    </message>
    <message>
        <source>Reset: no DVs shown.</source>
        <translation>Restablecido: no se muestra ningún DV.</translation>
    </message>
</context>
</TS>
