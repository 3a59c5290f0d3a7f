<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Announcer</name>
    <message>
        <source>%1 DVs: %2</source>
        <comment>a row&apos;s DVs: the stat, then its DVs or none</comment>
        <translation>%1 개체값: %2</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no DV</comment>
        <translation>없음</translation>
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
        <translation>레벨을 입력해 주세요.</translation>
    </message>
    <message>
        <source>Please enter a correct Level amount.</source>
        <translation>레벨을 올바르게 입력해 주세요.</translation>
    </message>
    <message>
        <source>One of your stats is too high. Please set it right.</source>
        <translation>능력치 중 하나가 너무 높습니다. 올바르게 입력해 주세요.</translation>
    </message>
    <message>
        <source>One of your stats is too low. Please set it right.</source>
        <translation>능력치 중 하나가 너무 낮습니다. 올바르게 입력해 주세요.</translation>
    </message>
    <message>
        <source>One of the Effort Points Values is too high. Please fix it.</source>
        <translation>노력치 중 하나가 너무 높습니다. 올바르게 입력해 주세요.</translation>
    </message>
    <message>
        <source>One of the Effort Points Values is too low. Please make sure it is at least 2.</source>
        <translation>노력치 중 하나가 너무 낮습니다. 2&#xa0;이상으로 입력해 주세요.</translation>
    </message>
</context>
<context>
    <name>Stat</name>
    <message>
        <source>Attack</source>
        <translation>공격</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>방어</translation>
    </message>
    <message>
        <source>Special Attack</source>
        <translation>특수공격</translation>
    </message>
    <message>
        <source>Special Defense</source>
        <translation>특수방어</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>스피드</translation>
    </message>
</context>
<context>
    <name>orvane::OrvaneForm</name>
    <message>
        <source>Calculate DV</source>
        <translation>개체값 계산</translation>
    </message>
    <message>
        <source>Recalculate DV</source>
        <translation>개체값 재계산</translation>
    </message>
    <message>
        <source>Ability Value</source>
        <translation>능력치</translation>
    </message>
    <message>
        <source>Pokemon</source>
        <translation>포켓몬</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>레벨</translation>
    </message>
    <message>
        <source>Wild</source>
        <translation>야생</translation>
    </message>
    <message>
        <source>Fully Trained</source>
        <translation>노력치 최대</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>DV Possibilities</source>
        <translation>개체값 후보</translation>
    </message>
    <message>
        <source>Effort Points</source>
        <translation>노력치</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a box&apos;s name: its row, then its column</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 DV %2</source>
        <comment>a DV label&apos;s name: its row, then the DV</comment>
        <translation>%1 개체값 %2</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>옵션(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Recalculate</source>
        <translation>재계산 모드(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Simple</source>
        <translation>간단 모드(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Complex</source>
        <translation>상세 모드(&amp;C)</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>a stat box&apos;s description: its column, then its row&apos;s DVs</comment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Simple mode: choose Wild or Fully Trained.</source>
        <translation>간단 모드: 야생 또는 노력치 최대를 고르세요.</translation>
    </message>
    <message>
        <source>Complex mode: type the effort points of each stat.</source>
        <translation>상세 모드: 각 능력치의 노력치를 입력하세요.</translation>
    </message>
    <message>
        <source>Reset: no DVs shown.</source>
        <translation>초기화: 표시된 개체값이 없습니다.</translation>
    </message>
</context>
</TS>
