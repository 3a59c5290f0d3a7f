<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Announcer</name>
    <message>
        <source>%1 DVs: %2</source>
        <comment>a row&apos;s DVs: the stat, then its DVs or none</comment>
        <translation>%1の個体値：%2</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no DV</comment>
        <translation>なし</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between two DVs</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>a row&apos;s DVs as a sentence</comment>
        <translation>%1。</translation>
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
        <translation>レベルを入力してください。</translation>
    </message>
    <message>
        <source>Please enter a correct Level amount.</source>
        <translation>正しいレベルを入力してください。</translation>
    </message>
    <message>
        <source>One of your stats is too high. Please set it right.</source>
        <translation>能力値のいずれかが高すぎます。正しく入力してください。</translation>
    </message>
    <message>
        <source>One of your stats is too low. Please set it right.</source>
        <translation>能力値のいずれかが低すぎます。正しく入力してください。</translation>
    </message>
    <message>
        <source>One of the Effort Points Values is too high. Please fix it.</source>
        <translation>努力値のいずれかが大きすぎます。正しく入力してください。</translation>
    </message>
    <message>
        <source>One of the Effort Points Values is too low. Please make sure it is at least 2.</source>
        <translation>努力値のいずれかが小さすぎます。2以上の値を入力してください。</translation>
    </message>
</context>
<context>
    <name>Stat</name>
    <message>
        <source>Attack</source>
        <translation>こうげき</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>ぼうぎょ</translation>
    </message>
    <message>
        <source>Special Attack</source>
        <translation>とくこう</translation>
    </message>
    <message>
        <source>Special Defense</source>
        <translation>とくぼう</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>すばやさ</translation>
    </message>
</context>
<context>
    <name>orvane::OrvaneForm</name>
    <message>
        <source>Calculate DV</source>
        <translation>個体値を計算</translation>
    </message>
    <message>
        <source>Recalculate DV</source>
        <translation>個体値を再計算</translation>
    </message>
    <message>
        <source>Ability Value</source>
        <translation>能力値</translation>
    </message>
    <message>
        <source>Pokemon</source>
        <translation>ポケモン</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Wild</source>
        <translation>野生</translation>
    </message>
    <message>
        <source>Fully Trained</source>
        <translation>努力値最大</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>DV Possibilities</source>
        <translation>個体値の候補</translation>
    </message>
    <message>
        <source>Effort Points</source>
        <translation>努力値</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a box&apos;s name: its row, then its column</comment>
        <translation>%1の%2</translation>
    </message>
    <message>
        <source>%1 DV %2</source>
        <comment>a DV label&apos;s name: its row, then the DV</comment>
        <translation>%1の個体値 %2</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Recalculate</source>
        <translation>再計算モード(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Simple</source>
        <translation>簡易モード(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Complex</source>
        <translation>詳細モード(&amp;C)</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>a stat box&apos;s description: its column, then its row&apos;s DVs</comment>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>Simple mode: choose Wild or Fully Trained.</source>
        <translation>簡易モード：野生か努力値最大を選んでください。</translation>
    </message>
    <message>
        <source>Complex mode: type the effort points of each stat.</source>
        <translation>詳細モード：各能力の努力値を入力してください。</translation>
    </message>
    <message>
        <source>Reset: no DVs shown.</source>
        <translation>リセット：個体値は表示されていません。</translation>
    </message>
</context>
</TS>
