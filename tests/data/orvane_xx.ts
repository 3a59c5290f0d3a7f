<?xml version="1.0" encoding="utf-8"?>
<!--
SPDX-FileCopyrightText: 2026 The Orvane developers
SPDX-License-Identifier: MIT
A Qt Linguist file of every kind of message, which the readers of the
translations that the tests expect are checked against.
-->
<!DOCTYPE TS>
<TS version="2.1" language="xx">
<context>
    <name>Form</name>
    <message><source>Finished</source><translation>Fertig</translation></message>
    <message><source>Unfinished</source><translation type="unfinished">Halb</translation></message>
    <message><source>Vanished</source><translation type="vanished">Weg</translation></message>
    <message><source>Obsolete</source><translation type="obsolete">Alt</translation></message>
    <message><source>Empty</source><translation></translation></message>
    <message><source>Level</source><translation>Level</translation></message>
    <message><source>Spaced&amp;</source><translation>mit&#xa0;Raum &amp;</translation></message>
    <message><source>%1 %2</source><comment>first</comment><translation>%1, %2</translation></message>
    <message><source>%1 %2</source><comment>second</comment><translation>%2 %1</translation></message>
</context>
<context>
    <name>Other</name>
    <message><source>Elsewhere</source><translation>Anderswo</translation></message>
</context>
</TS>
