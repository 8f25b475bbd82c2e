/*
 * Produces the Italian user guide as one HTML page, together with its title. The text is a
 * constant with three marks in braces: {storico} and {giocate} stand for the places of the two
 * data files, and {condizioni} for the list of rules that a system can be given. HelpGuideText
 * copies the constant into a string and fills the marks on every call, so nothing is kept between
 * calls. The rule list is generated from kConditionRules, while the rest of the guide, its limits,
 * prizes and button captions included, is written by hand and has to be changed along with the
 * behaviour it describes.
 */
#include "ui/resources/help_text.h"

#include "systems/system_conditions.h"

#include <string_view>

namespace {

// One page of simple HTML, which a plain text view can show as well as a rich one.
constexpr char kGuide[] = R"(<h2>Guida di Quorvela</h2>
<p>Quorvela mostra le estrazioni del Lotto una alla volta e aiuta a comporre una giocata, a
salvarla e a confrontarla con le estrazioni successive.</p>

<h3>L'estrazione mostrata</h3>
<p>A sinistra ci sono le undici ruote, da BARI a NAZIONALE, ciascuna con i suoi cinque numeri
estratti. Il riquadro <b>Concorso</b> ha due campi: a sinistra il numero dell'estrazione
nel suo anno, a destra l'anno; il riquadro <b>Data</b> ne mostra la data. All'avvio compare
l'ultima estrazione dell'archivio.</p>
<p>I pulsanti <b>&lt;</b> e <b>&gt;</b> passano all'estrazione precedente e a quella successiva.
Il passo parte da quello che dicono i campi del Concorso: per andare a un'estrazione scelta,
scrivete l'anno e il numero nell'anno, poi premete Invio per fermarvi su di essa, oppure
<b>&lt;</b> o <b>&gt;</b> per fermarvi sulla precedente o sulla successiva. Una data scritta nel
riquadro Data, seguita da Invio, porta all'ultima estrazione di quel giorno o di prima (per esempio
15/04/2025); una data che non esiste lo fa sapere e l'estrazione resta quella.</p>

<h3>La giocata</h3>
<p>I pulsanti da <b>1</b> a <b>90</b> scelgono i numeri, quelli da <b>BA</b> a <b>TT</b> le ruote
(RN &egrave; la Nazionale, TT tutte le ruote). Un clic seleziona, un altro clic toglie la scelta;
i pulsanti selezionati hanno il numero in grande. I riquadri <b>Numeri</b> e <b>Ruote</b> mostrano
la giocata composta.</p>
<p>I numeri estratti che fanno parte della giocata sono scritti <span style="color:#ff0000">in
rosso</span>, su tutte le ruote dell'estrazione mostrata.</p>

<h3>Salvare e richiamare</h3>
<p><b>Salva Giocata</b> aggiunge la giocata, legata all'estrazione mostrata, al file
<i>giocateLotto.txt</i> (vedi <i>I file</i>). <b>Previsione</b> richiama, un clic alla volta,
le giocate salvate per l'estrazione mostrata; dopo l'ultima mostra una giocata vuota e ricomincia.</p>
<p>Il richiamo cambia solo i riquadri Numeri e Ruote: i pulsanti restano come erano, e il clic
seguente su un numero o su una ruota riscrive la giocata dai pulsanti, perdendo quella richiamata.
Per modificare la giocata richiamata scegliere prima <b>Modifica la giocata richiamata</b> (nel menu
della finestra o nel sottomenu <b>Quorvela</b> del clic destro su un campo; si pu&ograve; scegliere
quando i riquadri mostrano una giocata diversa da quella dei pulsanti): i pulsanti prendono i suoi
numeri e le sue ruote, e i clic seguenti la modificano.</p>

<h3>Vincite</h3>
<p><b>Vincite</b> confronta la giocata con tutte le estrazioni che seguono quella mostrata, su
tutte le ruote. Ogni estrazione costa 2 unit&agrave;. Per ogni estrazione con almeno un numero
uscito compare una riga, per esempio<br>
<tt>-6.00 - ESTRATTO dopo 3 estrazioni.. RO </tt><br>
cio&egrave;: il saldo dopo quell'estrazione, la sorte migliore (ESTRATTO, AMBO, TERNO, QUATERNA,
CINQUINA), quante estrazioni dopo quella mostrata, le ruote dove sono usciti i numeri. Il saldo
parte da zero. Vincono l'estratto quando si gioca un solo numero e l'ambo quando se ne giocano due o
pi&ugrave;: la vincita dipende da quanti numeri si giocano. Le altre righe segnano i numeri usciti,
senza vincita.</p>

<h3>Grafico del saldo e rapporto da salvare</h3>
<p><b>Grafico del saldo...</b>, nel menu del clic destro sullo sfondo della finestra o nel sottomenu
<b>Quorvela</b> del clic destro su un campo, mostra in euro l'andamento del saldo della giocata sullo schermo, colpo dopo colpo,
dall'estrazione che segue quella mostrata: &egrave; la scheda <b>Grafico</b> di <b>Giocata in
euro</b> (vedi sotto), con le poste di quella finestra; se non &egrave; aperta, si apre con 1 euro
sull'ambo, o sull'estratto per un numero solo. I punti verdi segnano i colpi vincenti, la linea
tratteggiata lo zero; passando con il mouse su un punto compaiono la data, il colpo e il saldo.
Senza ruote, senza numeri o sull'ultima estrazione non c'&egrave; nulla da disegnare.</p>
<p><b>Salva rapporto...</b>, negli stessi menu, salva le righe di
Vincite in un file CSV che un foglio di calcolo in italiano apre cos&igrave; com'&egrave;: concorso,
data, dopo quante estrazioni, sorte, ruote, vincita e saldo, in punti come Vincite (2 per
estrazione), non in euro. Il file viene scritto per intero
oppure per niente.</p>

<h3>Gli altri pulsanti</h3>
<p><b>Aggiorna Estrazioni</b> avvia il programma di aggiornamento dell'archivio, se &egrave;
installato; le nuove estrazioni compaiono al prossimo avvio di Quorvela, oppure subito con
<b>Ricarica estrazioni</b>.</p>
<p><b>Ricarica estrazioni</b>, nel menu della finestra (clic destro sullo sfondo), rilegge
storico.txt e mostra l'ultima estrazione; la giocata sullo schermo resta com'&egrave;, e le
finestre aperte contano sull'archivio riletto. Quando storico.txt cambia mentre Quorvela &egrave;
aperto, per esempio dopo l'aggiornamento, in fondo alla finestra compare un avviso con
<b>Ricarica estrazioni</b> e <b>Non ora</b>: nessuna finestra si apre da sola.</p>
<p><b>Chiudi</b> (la porta, sotto la scritta Uscita) o Invio chiudono il programma, dopo aver
controllato i campi (Invio nei campi del Concorso e della Data va invece all'estrazione scritta); Esc o la chiusura della finestra lo chiudono subito. Le giocate sono gi&agrave;
salvate quando si preme Salva Giocata: alla chiusura non si scrive nulla.</p>
<p><b>?</b> o F1 mostrano questa guida. Le informazioni sul programma, il grafico del saldo e la
giocata in euro sono nel menu della finestra (clic destro sullo sfondo); le finestre e i comandi che
il programma aggiunge sono anche nel sottomenu <b>Quorvela</b> del clic destro su ogni campo, dopo
le voci per copiare e incollare.</p>
<p>Statistiche, Giocata in euro, Metodi e Le mie giocate contano sull'archivio mentre la finestra
resta aperta alla lettura: quando un conto dura pi&ugrave; di un attimo, la riga in basso dice a che
punto &egrave; e <b>Annulla</b> lo ferma lasciando le cifre di prima. Poste, colpi e numeri si
ricalcolano quando si smette di scrivere; scritti durante un conto, aspettano che finisca.</p>

<h3>Statistiche</h3>
<p><b>Statistiche...</b>, nel menu della finestra (clic destro sullo sfondo), apre una finestra con
le cifre di una ruota, scelta in alto, come erano all'estrazione mostrata: si aggiornano quando si
passa a un'altra estrazione. Contano solo le estrazioni in cui la ruota ha numeri (la Nazionale
parte dal 2005). La scheda <b>Numeri</b> ha i 90 numeri, la scheda <b>Ambi</b> le 4005 coppie; un
ambo esce quando i suoi due numeri escono insieme sulla ruota.</p>
<ul>
<li><b>Ritardo</b>: quante estrazioni della ruota sono passate dall'ultima uscita (0 se &egrave;
uscito nell'ultima; tutte, se non &egrave; mai uscito).</li>
<li><b>Ritardo massimo</b>: il ritardo pi&ugrave; lungo mai raggiunto, quello di oggi compreso.</li>
<li><b>Frequenza</b>: in quante estrazioni della ruota &egrave; uscito.</li>
<li><b>Ultima uscita</b>: la data dell'ultima uscita.</li>
</ul>
<p>Un clic sull'intestazione ordina la colonna; all'apertura i ritardi pi&ugrave; alti sono in cima.
I numeri della giocata sono <span style="color:#ff0000"><b>in rosso</b></span>, e gli ambi che
hanno entrambi i numeri nella giocata. Un doppio clic su un numero lo aggiunge alla giocata
mostrata, anche richiamata con <b>Previsione</b>; un doppio clic su un ambo aggiunge i suoi numeri
che mancano. Nulla di quanto mostrato viene tolto. <b>Chiudi</b> o Esc chiudono la finestra. Con
<b>Vincite</b> si vede poi come sarebbe andata la giocata nelle estrazioni successive.</p>
<p>La ruota <b>Tutte (10 ruote)</b> guarda le dieci ruote delle citt&agrave; insieme, come TT sulla
schedina, senza la Nazionale: un numero esce in un'estrazione se esce su almeno una di esse, e il
ritardo conta le estrazioni da allora. Un ambo esce quando i suoi due numeri escono sulla stessa
ruota. <b>Uscite</b> conta ogni ruota su cui &egrave; uscito: 53 su Bari e su Roma nella stessa
estrazione fa una di frequenza e due uscite.</p>
<p>La scheda <b>Posizioni</b> guarda l'estratto determinato: scelta la posizione (dal 1&deg; al
5&deg; estratto, nell'ordine in cui i numeri sono stati estratti sulla ruota), per ogni numero il
ritardo in quella posizione, il ritardo massimo, quante volte &egrave; uscito in quella posizione e
l'ultima data; si ordina, si segna in rosso e si sceglie con un doppio clic come nella scheda
Numeri.</p>
<p>La scheda <b>Gruppo</b> studia un gruppo di numeri da giocare (una lunghetta), fino a 20: quelli
scritti nella sua casella (separati da punti, virgole, spazi, punti e virgola o trattini), oppure,
se la casella &egrave; vuota, quelli della giocata. La riga <b>Gruppo studiato</b> dice quali numeri
studia; ci&ograve; che la casella ha tralasciato (uno 0, un 91, una parola, un numero ripetuto)
&egrave; scritto sopra. Per ogni ruota,
e per Tutte in fondo, e per ogni sorte che il gruppo pu&ograve; fare (dall'estratto alla cinquina) dice
il ritardo, il ritardo massimo, il ritardo <b>medio</b> (le estrazioni che passano in media da
un'uscita alla successiva, con un decimale; un trattino se &egrave; uscita meno di due volte), la
frequenza e l'ultima data. Una sorte esce su una ruota quando almeno tanti numeri del gruppo quanti
ne vuole la sorte sono tra i cinque estratti; su Tutte quando esce su almeno una delle dieci. Sotto
la tabella, l'attesa che d&agrave; il puro caso: in quante estrazioni in media esce ogni sorte su una
ruota e su Tutte. Un ritardo di 120 contro un'attesa di 18 &egrave; lungo, ma non rende pi&ugrave;
probabile l'uscita: ogni estrazione &egrave; nuova.</p>
<p>In alto, <b>Dal concorso ... del ...</b> sceglie da quale estrazione contare, fino a quella
mostrata: tutte le schede contano solo quel tratto dell'archivio, e il titolo lo dice (&laquo;dal
concorso 20 del 2019 (14/02/2019)&raquo;). Vuoti, si conta dalla prima estrazione dell'archivio.
<b>Oppure le ultime ... estrazioni</b> &egrave; lo stesso scritto all'altro modo: le ultime N fino a
quella mostrata. <b>Salva CSV...</b> salva la scheda mostrata per un foglio di calcolo: la scheda, la
ruota e il tratto contato in cima, poi le sue tabelle come appaiono. <b>Stampa...</b> apre la stessa
scheda su fogli A4 nel programma dei PDF del computer, da cui si stampa, e <b>Salva PDF...</b> la
salva: in testa la scheda, la ruota, il tratto contato, ci&ograve; che la scheda studia (la spia, i
colpi, i numeri) e le sue righe su ci&ograve; che d&agrave; il caso; poi le tabelle nell'ordine dello
schermo, con l'intestazione in cima a ogni pagina, su pi&ugrave; colonne quando sono strette. Una
tabella troppo larga per il foglio va in pi&ugrave; parti, una sotto l'altra, ognuna con la sua prima
colonna. Il grafico dei <b>Ritardi</b> non si stampa: la sua tabella s&igrave;. I fogli si preparano in
sottofondo, come le cifre. Le cifre si contano in sottofondo; la riga sopra
<b>Chiudi</b> dice a che punto sono, e <b>Annulla</b> le ferma.</p>
<p>La scheda <b>Spia</b> guarda che cosa esce dopo un numero (o un ambo, o un numero in una
posizione): per ogni volta che la spia &egrave; uscita sulla ruota, i <b>colpi</b> seguenti (da 1 a
36; 9 se non si cambia), e per ogni numero in quante di quelle volte &egrave; uscito almeno una volta
(<b>Presenze</b>) e la <b>Quota</b>. Contano solo le uscite della spia i cui colpi sono tutti gi&agrave;
estratti; le altre sono dette <b>in corso</b>. Su Tutte la spia esce su una qualsiasi delle dieci
ruote e un numero &egrave; presente se esce su una di esse. Accanto, quanto d&agrave; il puro caso: un
numero esce almeno una volta in N estrazioni di una ruota con probabilit&agrave; 1 &minus;
(85/90)<sup>N</sup> (su Tutte 1 &minus; (85/90)<sup>10N</sup>); <b>Attese</b> &egrave; quante volte
su quelle uscite, <b>Scarto</b> quanto le presenze stanno sopra (o sotto) in deviazioni standard.
Poich&eacute; si guardano 90 numeri insieme, qualcuno sta in alto per caso: la riga sotto dice
quanti ne d&agrave; il caso da solo ad almeno 2 e 3 deviazioni standard, e quanti ce ne sono. Anche gli
ambi che seguono la spia hanno la loro tabella. Un doppio clic aggiunge il numero, o l'ambo, alla
giocata. Un eccesso passato non cambia la prossima estrazione: ogni estrazione &egrave; nuova.</p>
<p>La scheda <b>Categorie</b> ha i gruppi che i giocatori studiano: le dieci cadenze (l'ultima cifra:
10, 20, ... 90 sono cadenza 0), le nove decine (1-10 ... 81-90), le nove figure (la somma delle
cifre ripetuta fino a una: 1, 10, 19 ... 82 sono figura 1; 90 &egrave; figura 9), i gemelli (11, 22
... 88) e gli ambi di somma 90 e di somma 91. Un gruppo esce quando esce uno dei suoi numeri, una
famiglia di ambi quando escono insieme i due numeri di uno dei suoi ambi. Per ognuno, sulla ruota
scelta o su Tutte, come per l'estratto della scheda Gruppo: ritardo, massimo, medio, frequenza,
ultima uscita e l'<b>Attesa per caso</b>, le estrazioni che il caso d&agrave; in media da un'uscita
all'altra a un gruppo di tanti numeri. Un ritardo lungo non rende pi&ugrave; probabile l'uscita.</p>
<p>La scheda <b>Ritardi</b> dice, per un numero o per un gruppo (con la sua sorte), quante volte
ogni lunghezza di assenza &egrave; capitata nel tratto contato (una per una fino a 19, poi a fasce) e
quante ne avrebbe date il puro caso, con la stessa probabilit&agrave; a ogni estrazione (la legge
geometrica); <b>Almeno tanto</b> conta le assenze lunghe almeno quanto la riga, e risponde a
&laquo;quante volte il 90 &egrave; mancato 100 estrazioni o pi&ugrave;&raquo;. Un'assenza conta le
estrazioni tra due uscite (0 per due di fila); quella di oggi, ancora aperta, &egrave; il
<b>Ritardo attuale</b>. Il grafico mostra il ritardo lungo il tratto, con il pi&ugrave; lungo e quello
di oggi segnati. Il caso non ricorda: dopo un'assenza lunga la probabilit&agrave; di uscire resta la
stessa.</p>

<h3>Giocata in euro</h3>
<p><b>Giocata in euro...</b>, nel menu della finestra (clic destro sullo sfondo), prova la giocata
sullo schermo come si gioca in ricevitoria: con una posta in euro su ogni sorte, sulle ruote della
giocata, per un certo numero di estrazioni (colpi) a partire da quella che segue l'estrazione
mostrata. Segue l'estrazione mostrata e la giocata, come le Statistiche; non cambia Vincite.</p>
<ul>
<li><b>Numeri</b>: da 1 a 10. Ogni sorte vuole almeno tanti numeri quanti ne indovina: l'ambo due,
il terno tre, e cos&igrave; via, l'ambetto due; le caselle delle sorti che la giocata non pu&ograve;
fare restano spente.</li>
<li><b>Ruote</b>: quelle della giocata. TT vale le dieci ruote delle citt&agrave;, senza la
Nazionale; RN insieme a TT aggiunge la Nazionale; le altre ruote insieme a TT non aggiungono nulla.
Senza ruote non si calcola nulla.</li>
<li><b>Poste</b>: in euro, con la virgola (per esempio 0,50), ciascuna un multiplo di 0,05 e non
negativa. Il costo di un colpo &egrave; la somma delle poste, da 1,00 a 200,00 euro, e non si
moltiplica per le ruote: la posta di ogni sorte si divide fra le ruote giocate.</li>
<li><b>Colpi</b>: quante estrazioni giocare, da 1 in su, o <i>tutti</i>. Se ne restano meno di
quelle chieste si giocano quelle che restano, e il riepilogo lo dice (<i>Colpi giocati: 33 dei 50
chiesti</i>).</li>
</ul>
<p>Premi e ritenuta sono quelli in vigore oggi, applicati a ogni estrazione, anche alle
pi&ugrave; vecchie. Per 1 euro su una sola ruota l'estratto paga 11,23 euro, l'ambo 250, il terno
4.500, la quaterna 120.000, la cinquina 6.000.000. Su ogni ruota giocata la vincita di una sorte
&egrave; la posta per il premio, per le combinazioni indovinate, divisa per tutte le combinazioni
dei numeri giocati e per il numero delle ruote; si arrotonda al centesimo, con il mezzo centesimo
per eccesso. Esempio: 5 numeri su una ruota, 1 euro sulla quaterna e 1 sull'ambo, ne escono 4:
24.000,00 per la quaterna e 6 ambi da 25,00, in tutto 24.150,00 lordi. Vince ogni ruota su cui
escono i numeri. Dal lordo di ogni estrazione si trattiene l'8 % (1.932,00 nell'esempio), anche
questo arrotondato al centesimo: restano le vincite nette. Una ruota giocata senza numeri in
quell'estrazione (la Nazionale prima del 2005) non vince, ma la posta &egrave; spesa lo stesso.
Una giocata che in una sola estrazione potrebbe vincere pi&ugrave; di 6.000.000,00 euro lordi
&egrave; rifiutata.</p>
<p><b>Estratto determinato e ambetto.</b> L'estratto determinato vince quando uno dei numeri esce
sulla ruota nella posizione scelta, dal 1&deg; al 5&deg; estratto: ogni posizione ha la sua posta e se
ne possono giocare pi&ugrave; insieme. Paga 55 euro per 1 euro, divisi per i numeri giocati e per le
ruote: 1 euro sul 26 come 2&deg; estratto, a Bari esce 15 26 34 45 67, vince 55,00 lordi. Conta
l'ordine di estrazione, come lo d&agrave; l'archivio ufficiale e come lo conserva l'aggiornamento.
L'ambetto vuole da 2 a 10 numeri: vince quando esce uno dei numeri insieme a un vicino (il numero
prima o dopo; il 90 &egrave; vicino dell'1) di un altro numero giocato, se quel vicino non &egrave;
giocato anche lui. Paga 260 euro per 1 euro, divisi fra tutte le coppie cos&igrave; formate e per le
ruote: con 20 e 30 le coppie sono 20-29, 20-31, 30-19 e 30-21, e una coppia uscita paga 65,00. Se
escono i due numeri giocati &egrave; un ambo, non un ambetto. Dove il regolamento non lo dice,
Quorvela conta cos&igrave;: una coppia che due numeri giocati formano entrambi conta una volta sola
(20-23 con 20, 22 e 24 giocati), e un vicino di un numero giocato fa coppia con lui se &egrave;
vicino anche di un altro numero giocato (20-21 con 20 e 22 giocati). Ogni posizione e l'ambetto si
arrotondano ruota per ruota come le altre sorti, le loro poste entrano nel costo del colpo, e il
limite dei 6.000.000,00 euro conta ogni sorte alla vincita pi&ugrave; alta che pu&ograve; fare
insieme alle altre nella stessa estrazione.</p>
<p>Il riepilogo dice il costo di un colpo, i colpi giocati e da quale estrazione a quale, la spesa,
le vincite lorde, la ritenuta, le vincite nette, il saldo (vincite nette meno spesa), il primo colpo
vincente e quanti colpi hanno vinto. La scheda <b>Colpi vincenti</b> ha una riga per ogni
estrazione vincente, con che cosa ha vinto (per esempio <i>BA ambo &times;2, 2&deg; estratto; NA
ambetto &times;2</i>) e il
saldo dopo quell'estrazione; la scheda <b>Grafico</b> disegna il saldo in euro dopo ogni colpo.
<b>Salva rapporto...</b> salva in un file CSV che cosa si &egrave; giocato (numeri, ruote, poste,
colpi, da quale estrazione a quale), le righe vincenti e i totali. Un valore sbagliato ha il suo
messaggio accanto alla casella (quello del costo sotto le poste), e allora non si calcola nulla; i
pezzi del testo dei numeri che non danno un numero (un numero ripetuto, uno fuori da 1-90) sono
tralasciati, e la finestra dice quali. <b>Chiudi</b> o Esc
chiudono la finestra.</p>
<h3>Metodi</h3>
<p><b>Metodi...</b>, nel menu della finestra (clic destro sullo sfondo), prova un modo di scegliere
i numeri su tutto l'archivio, in euro, e lo mette accanto a ci&ograve; che d&agrave; il puro caso. Si
sceglie una ruota: i numeri si scelgono guardando quella ruota e si giocano solo su quella.</p>
<ul>
<li><b>Ritardatari</b>: i numeri con il ritardo pi&ugrave; alto, come in Statistiche, all'estrazione
prima dell'inizio del ciclo; a parit&agrave; vince il numero pi&ugrave; basso.</li>
<li><b>Frequenti</b>: i numeri usciti pi&ugrave; spesso nelle ultime estrazioni della ruota
(<b>Finestra</b>, da 10 a 500); a parit&agrave; il ritardo pi&ugrave; alto, poi il numero pi&ugrave;
basso.</li>
<li><b>Numeri fissi</b>: i numeri della giocata nella finestra principale, da 1 a 10, che la finestra
mostra nella riga <b>Giocata</b> (per gli altri metodi la riga resta, in grigio).</li>
<li><b>Caso</b>: numeri scelti a caso a ogni ciclo. Lo stesso <b>Seme</b> d&agrave; sempre gli
stessi numeri, su ogni computer.</li>
</ul>
<p><b>Numeri</b> dice quanti numeri si giocano (da 1 a 5). Un <b>ciclo</b> dura al massimo
<b>Colpi</b> estrazioni (da 1 a 100) e finisce alla prima vincita; il ciclo seguente parte
dall'estrazione successiva. Il primo ciclo parte dall'estrazione dopo quella mostrata: tornando
indietro all'estrazione di un anno si prova il metodo da quell'anno. L'ultimo colpo &egrave; il
concorso scritto in <b>Fino al concorso</b> e il suo anno (vuoti: l'ultima estrazione dell'archivio).
Se la ruota non ha numeri nelle prime estrazioni (la Nazionale prima del maggio 2005), il metodo
parte dalla prima che li ha, e il titolo lo dice. Un ciclo che arriva all'ultimo concorso senza
vincere n&eacute; finire i colpi &egrave; <b>in corso</b>: non conta tra i
positivi n&eacute; tra i negativi, ma i colpi giocati sono nella spesa. Le poste si scrivono come in
Giocata in euro, con gli stessi premi e la stessa ritenuta dell'8 % (quelli in vigore oggi); dopo
l'inizio, un'estrazione in cui la ruota non ha numeri costa la posta e non vince nulla.</p>
<p>A sinistra il risultato del metodo: cicli, positivi e negativi, in quale colpo si &egrave; vinto, le
serie di cicli negativi, spesa, vincite, ritenuta, saldo e resa (vincite nette diviso spesa); la
scheda <b>Grafico del saldo</b> ne disegna l'andamento. A destra ci&ograve; che d&agrave; il puro
caso, calcolato esattamente e non simulato: la probabilit&agrave; che un colpo vinca, quella che un ciclo sia positivo, la resa
attesa e quanti cicli positivi il puro caso d&agrave; 95 volte su 100 per quel numero di cicli.
<b>Salva rapporto...</b> salva in un file CSV le impostazioni, tutte queste cifre e una riga per
ogni ciclo: da quale estrazione a quale, i numeri, com'&egrave; finito, le vincite e il saldo. Con una
posta sull'ambetto la probabilit&agrave; dipende da quali numeri si giocano: per Numeri fissi
&egrave; quella dei numeri della giocata, per gli altri metodi quella di numeri lontani fra loro
(nessuno accanto a un altro o a due passi da esso), come sono quasi sempre.</p>
<p><b>Cosa dicono e cosa non dicono le cifre.</b> Dicono come sarebbe andato il metodo nel passato,
con i premi di oggi. Non dicono come andr&agrave; in futuro: le estrazioni non ricordano i ritardi,
e ogni numero ha in ogni estrazione la stessa probabilit&agrave; di uscire. Fermarsi alla prima
vincita non cambia la resa attesa, che resta sotto il 100 %: alla lunga si perde una parte della
spesa. Se la percentuale di positivi del metodo rientra nell'intervallo del puro caso, il metodo
non ha fatto meglio del puro caso; anche un risultato fuori dall'intervallo pu&ograve; capitare per
fortuna, una volta su venti, e va controllato su altri periodi e altre ruote prima di crederci.</p>

<h3>Le mie giocate</h3>
<p><b>Le mie giocate...</b>, nel menu della finestra, mostra tutte le giocate salvate con <b>Salva
Giocata</b>, una per riga, dalla pi&ugrave; recente: l'estrazione su cui &egrave; stata salvata,
numeri e ruote, e come sarebbe andata in euro nelle estrazioni successive, con gli stessi premi e la
stessa ritenuta di Giocata in euro: colpi, spesa, vincite lorde, ritenuta, netto, saldo, il primo
colpo vincente e che cosa ha vinto nell'<b>ultima estrazione</b> dell'archivio. L'ultima estrazione
conta solo se &egrave; fra i colpi giocati. Per prima cosa la finestra dice quante giocate vincono
sull'ultima estrazione; <b>Solo vincenti sull'ultima estrazione</b> lascia solo quelle. L'ultima riga
&egrave; il totale delle righe mostrate e lo dice: <i>3 giocate</i>, o con il filtro <i>1 vincente su 3
giocate</i>.</p>
<p>Le poste, scritte come in Giocata in euro (anche l'estratto determinato e l'ambetto), e i
<b>Colpi</b> valgono per tutte le giocate. Senza poste ogni giocata di due o
pi&ugrave; numeri gioca 1 euro sull'ambo, quella di un numero solo 1 euro sull'estratto, per 18
colpi (o <i>tutti</i>). Con le poste scritte, una giocata gioca solo le sorti che i suoi numeri
possono fare, e la colonna <b>Sorti</b> dice quali ha lasciato. Una giocata salvata sull'ultima
estrazione &egrave; <i>in attesa dell'estrazione</i>. Un doppio clic su una riga compone la giocata
nella finestra principale, sull'estrazione in cui &egrave; stata salvata: i pulsanti prendono i suoi
numeri e le sue ruote, e il clic seguente la modifica. Una giocata che non si pu&ograve; giocare ha la sua riga, senza cifre, e la colonna
<b>Avviso</b> dice perch&eacute;: salvata su un'estrazione che l'archivio non ha ancora (si aggiorna con
Aggiorna Estrazioni), nessuna sorte in gioco con le poste scritte (un numero solo con la posta
sull'ambo soltanto), pi&ugrave; di 10 numeri, senza numeri o senza ruote. Solo le righe del file che
non si leggono (senza le tre tabulazioni, un indice che non &egrave; un numero, caratteri non ammessi)
sono elencate a parte, con il numero della riga e il motivo. Se il file non c'&egrave;, la finestra
dice in quale cartella l'ha cercato. La finestra legge <i>giocateLotto.txt</i> e non lo cambia mai.
<b>Salva rapporto...</b> salva le righe mostrate e il loro totale in un file CSV, con in testa le
poste e i colpi.</p>
<p>La finestra &egrave; anche il quaderno del giocatore. <b>Poste della giocata...</b> (o un doppio
clic sulle poste o sulle sorti di una riga) d&agrave; alla giocata scelta le sue <b>poste</b>, scritte
come nel modulo delle poste, i suoi <b>Colpi</b> (un numero o <i>tutti</i>) e una <b>Nota</b> libera;
la riga dice <i>poste proprie</i>. Lasciate vuote le poste, la giocata torna alle poste e ai colpi
della finestra (<i>poste della finestra</i>). <b>Giocata davvero</b> segna le giocate portate in
ricevitoria; <b>Nascondi</b> toglie una giocata dall'elenco e dai totali, senza cancellarla, e
<b>Mostra nascoste</b> la riporta (con <b>Rendi visibile</b> torna per sempre). Sotto il totale delle
righe mostrate, la riga <b>Giocate davvero</b> &egrave; la spesa vera, con vincite lorde, ritenuta,
netto e saldo, e la tabella dei mesi li d&agrave; mese per mese (i colpi nel mese della loro
estrazione, per esempio <i>Dicembre 2026: spesa 36,00, netto 12,50, saldo -23,50</i>). Il rapporto
CSV li scrive dopo le righe.</p>
<p>Quando il programma parte o ricarica le estrazioni, se qualche giocata con le sue poste (o, se
nessuna ne ha, qualunque giocata) vince sull'ultima estrazione, la finestra principale lo dice in una
riga, senza finestre da chiudere: <i>2 giocate vincenti sull'ultima estrazione: 41,40 &euro; netti. Vedi
Le mie giocate</i>; un clic apre Le mie giocate sulle giocate vincenti, <b>Non ora</b> toglie la
riga.</p>
<p>Tutto questo sta in <i>giocateLotto-impostazioni.txt</i>, nella cartella del giornale, che il
programma riscrive intero a ogni modifica; <i>giocateLotto.txt</i> non cambia mai. Il file ha una
prima riga che comincia con # (le righe vuote e quelle con # in testa non contano) e poi una riga per
giocata, con sei campi separati da tabulazioni: il numero della riga del giornale (dalla prima, righe
vuote comprese); l'impronta di quella riga, 16 cifre esadecimali calcolate sui suoi byte, cos&igrave;
che una riga cambiata a mano non presti le sue impostazioni a un'altra giocata; le poste, <i>-</i> per
quelle della finestra o le sorti con la posta in centesimi separate da virgole
(<i>ambo=100,terno=50</i>, con i nomi estratto, ambo, terno, quaterna, cinquina, determinato1 ...
determinato5, ambetto); i colpi, <i>-</i> con le poste della finestra, altrimenti un numero o
<i>tutti</i>; i segni, <i>-</i> oppure <i>davvero</i> e <i>nascosta</i> separati da una virgola; la
nota, fino alla fine della riga. Le righe che non si leggono, e le impostazioni di una riga del
giornale cambiata da allora, sono elencate fra le righe non lette con il file, la riga e il motivo, e
restano nel file come sono.</p>

<h3>Sistemi</h3>
<p><b>Sistemi...</b>, nel menu della finestra, taglia una <b>massa</b> di numeri (all'apertura
quelli della giocata; i numeri si separano con punti, virgole, spazi, punti e virgola o trattini:
3.17.42 o 3, 17, 42) in <b>colonne</b> di 2-10
numeri, ognuna giocata come una giocata a s&eacute;. <b>Integrale</b> d&agrave; tutte le colonne
possibili (fino a 100.000). <b>Ridotto</b> ne d&agrave; meno, con una <b>garanzia</b>: <i>ambo se
escono 3</i> vuol dire che ogni volta che escono 3 numeri della massa su una ruota giocata almeno una
colonna ne ha 2. La garanzia va dall'ambo alla cinquina, i numeri usciti da quelli della sorte a 5
(una ruota ne estrae cinque); un ridotto prende al massimo 40 numeri. Le <b>Ruote</b> si scrivono
con le loro sigle, maiuscole o minuscole e con gli stessi separatori (BA NA, ba.na.; TT per le dieci
ruote delle citt&agrave;). Ci&ograve; che non &egrave; un numero da 1 a 90 o una sigla, o
&egrave; scritto due volte, viene tralasciato, e la finestra lo dice accanto al campo
(<i>Tralasciati: "0", "91"</i>).</p>
<p><b>Sviluppa</b> (o Invio nella casella della massa) costruisce il sistema e lo <b>verifica</b>: prova una per una tutte le
combinazioni di numeri della massa che possono uscire (<i>Garanzia verificata su 120
combinazioni</i>); un sistema che non passa la prova non viene mai mostrato. Un ridotto parte dai
disegni classici (piani proiettivi e affini, sistemi di terne e di quaterne, i disegni ciclici su 37,
40 e 41 numeri), tolti i punti che la massa non ha: 40 numeri in cinquine, ambo se escono 2, in 82
colonne; quando escono pi&ugrave; numeri della sorte, anche dalla massa divisa in gruppi, pure
diversi: 20 numeri in terzine, ambo se escono 3, in gruppi di 11 e 9 numeri, 31 colonne. Una ricerca
toglie poi colonne spostando un numero alla volta. Accanto al numero delle
colonne ci sono quelle dell'integrale e il <b>limite inferiore</b>, sotto il quale nessun sistema
pu&ograve; scendere (<i>Limite inferiore: almeno 3 colonne (Tur&aacute;n)</i>; Sch&ouml;nheim quando
i numeri usciti sono quelli della sorte; Katona&ndash;Nemetz&ndash;Simonovits per il terno e la quaterna
con pi&ugrave; numeri usciti, contando i terni che ogni gruppo di numeri usciti deve contenere). Il limite non
&egrave; sempre raggiungibile: la riga <b>Minimo</b> compare solo quando &egrave; dimostrato che
nessun sistema con quella garanzia ha meno colonne. Sotto, per ogni quantit&agrave; di numeri della
massa che escono su una ruota, in quante colonne si vince ogni sorte almeno e in media, e la vincita
lorda minima in euro con le poste scritte (<i>se escono 3 numeri: ambo in almeno 1 colonna (in media
1,0 colonne); vincita lorda minima 25,00 &euro;</i>): una colonna con tre numeri usciti vince tre
ambi. Le colonne si possono copiare, o salvare con <b>Salva colonne...</b> in un file di testo.
<b>Migliora</b> cerca ancora un sistema pi&ugrave; piccolo, lo mostra solo dopo che ha passato la
prova e continua a cercare finch&eacute; una ricerca non trova nulla o si preme <b>Annulla</b>, che
tiene il pi&ugrave; piccolo trovato fin l&igrave;; se non ne trova, un altro <b>Migliora</b> riprende
la ricerca per un'altra via. Quando il sistema ha gi&agrave; il minimo di colonne il pulsante
&egrave; spento. Gli stessi numeri danno le stesse colonne su ogni computer.</p>
<p>Lo sviluppo, la ricerca, la tabella della garanzia e la verifica storica lavorano mentre la
finestra resta aperta alla lettura: la riga in basso dice cosa si sta facendo e a che punto si
&egrave;, i pulsanti che avvierebbero un altro lavoro aspettano, e <b>Annulla</b> lo ferma subito
lasciando la finestra com'era prima. Le poste e le ruote si ricalcolano quando si smette di
scrivere; scritte durante un lavoro, aspettano che finisca.</p>
<p>Le poste sono quelle di <b>una colonna</b>, con le regole di Giocata in euro; il costo di un colpo
&egrave; le colonne per le poste. <b>Verifica storica</b> gioca il sistema dall'estrazione dopo
quella mostrata, per <b>Colpi</b> estrazioni (o <i>tutti</i>), ogni colonna con la sua ritenuta
dell'8 %: spesa, vincite lorde, ritenuta, nette, saldo, colpi vincenti, quante volte sono usciti
abbastanza numeri della massa su una ruota giocata perch&eacute; la garanzia scattasse e se ogni
volta una colonna ha fatto la sorte garantita (<i>Garanzia rispettata in 12 eventi su 12</i>; una
garanzia mancata sarebbe un difetto del sistema, e la finestra lo dice), le estrazioni vincenti e il
grafico del saldo, nelle pagine <i>Verifica storica</i> e <i>Grafico</i> accanto a quella del
<i>Sistema</i>. <b>Salva rapporto...</b> ne fa un file CSV con in testa il
sistema e le poste.</p>
<p><b>Modificare il sistema.</b> Sotto le colonne, <b>Sostituisci</b> <i>n</i> con <i>m</i> mette
il numero <i>m</i> al posto di <i>n</i> nella massa e in ogni colonna (<i>m</i> non deve essere
gi&agrave; nella massa); <b>Togli colonna</b> toglie la colonna con quel numero, contando dalla prima
come sono elencate; <b>Aggiungi colonna</b> aggiunge in fondo la colonna scritta accanto, con i
separatori della massa e tanti numeri quanti ne ha una colonna: un numero che la massa non ha entra
nella massa. <b>Carica colonne...</b> legge un file come lo scrive Salva colonne..., una colonna per
riga (3.17.42.): la massa diventa quella dei numeri delle colonne, e la garanzia da provare &egrave;
quella scritta nei campi. Un file con una riga che non &egrave; una colonna non viene caricato, e la
finestra dice quale riga e perch&eacute; (<i>Riga 3: la colonna ha 3 numeri, quelle prima 5.</i>).
Dopo ogni modifica il sistema viene verificato di nuovo, e la finestra dice cosa garantisce ora
(<i>Sistema modificato: ambo se escono 3 garantito, verificato su 120 combinazioni</i>) o che non
garantisce pi&ugrave; nulla, con i numeri su cui la prova cade (<i>Nessuna garanzia: se escono 1.3.
nessuna colonna fa ambo</i>), sopra il costo delle colonne che restano. Un integrale resta tale solo
con tutte le colonne della sua massa; altrimenti diventa un ridotto, provato per la garanzia che
l'integrale dava, ambo se escono 2. Un sistema con condizioni, modificato, le tiene e si prova per
il suo uso (<i>Sistema modificato: ambo se escono 2 garantito per 23 delle 28 combinazioni (82,1 %)</i>);
le colonne lette da un file sono un sistema senza condizioni. <b>Migliora</b> parte solo da un sistema con la garanzia
verificata. <b>Annulla</b> durante la verifica lascia il sistema com'era prima della modifica; i
campi in alto mostrano poi la massa e la garanzia del sistema modificato.</p>
<p><b>Salva PDF...</b> salva il sistema da portare in ricevitoria, su fogli A4, e <b>Stampa...</b>
apre gli stessi fogli nel programma dei PDF del computer, da cui si stampano:
in testa la massa, la garanzia come &egrave; stata provata, le ruote, le poste e il costo di una
colonna e di tutto il sistema; poi le colonne numerate, in caratteri grandi, nell'ordine in cui si
giocano, ognuna con le sue ruote e le sue poste. Ogni pagina porta in fondo il suo numero e
l'estrazione da cui si gioca, quella dopo l'estrazione mostrata. I due pulsanti si accendono quando
il sistema ha le sue poste e le sue ruote.</p>
<p><b>Condizioni.</b> Nella casella <b>Condizioni</b> si scrivono regole sui numeri di una colonna o
su quelli usciti, separate da virgole (<i>pari:1-3,somma:100-250,decina:2,fissi:7.21</i>); il
suggerimento della casella le ricorda:</p>
<ul>{condizioni}</ul>
<p>La decina va da 1 a 10, da 11 a 20 e cos&igrave; via fino a 81-90; la cadenza &egrave; l'ultima
cifra; la figura &egrave; la somma delle cifre ripetuta fino a una cifra sola (da 1 a 9, 90 ha figura
9); la distanza &egrave; la differenza fra due numeri; i consecutivi sono numeri di fila (7, 8, 9);
i numeri fissi stanno in ogni colonna. Una condizione che non si legge &egrave; detta sotto la casella e
Sviluppa non parte. Con <b>Uso</b> si sceglie a cosa servono. <b>Sviluppo filtrato</b> tiene le colonne
dell'integrale che rispettano tutte le condizioni e prova che cosa garantiscono ancora con la garanzia
scelta (<i>Verificato: ambo se escono 3 garantito per 1.843 delle 2.300 combinazioni (80,1 %)</i>); la
pagina <b>Mancate</b> elenca le combinazioni che nessuna colonna garantisce (le prime 1.000).
<b>Garanzia condizionata</b> cerca il ridotto pi&ugrave; piccolo che fa la sorte ogni volta che i numeri
usciti rispettano le condizioni (i numeri fissi contano solo per le colonne) e lo prova su ognuna di
quelle combinazioni, e solo su quelle. Mentre si scrive, sotto la scelta la finestra conta le colonne
che restano o le combinazioni a cui si chiede la garanzia (<i>Garanzia chiesta su 1.843 delle 2.300
combinazioni</i>). Con le condizioni il tipo lo d&agrave; l'uso, e <b>Migliora</b> resta spento: lo
sviluppo filtrato tiene tutte le colonne che le rispettano, e la garanzia condizionata &egrave; gi&agrave;
la pi&ugrave; piccola che la ricerca di Sviluppa trova. <b>Verifica storica</b> gioca il sistema come
ogni altro e dice quante volte la condizione si &egrave; verificata (<i>La condizione si &egrave;
verificata 214 volte su 301</i>: delle volte in cui sono usciti abbastanza numeri della massa su una
ruota giocata, quelle in cui i numeri usciti la rispettavano), cos&igrave; si vede quanto la condizione
toglie alla garanzia; una garanzia condizionata mancata mentre la condizione si era verificata sarebbe
un difetto, e la finestra lo dice.</p>
<p><b>Cosa un sistema non fa.</b> Un sistema cambia il modo in cui una vincita si distribuisce fra
le colonne (una vincita garantita se escono abbastanza numeri della massa), non la resa attesa di
ogni euro giocato: ogni colonna &egrave; una giocata come le altre, e alla lunga restituisce in media
la stessa parte della spesa. Un ridotto costa meno di un integrale e vince meno quando escono i
numeri; nessun sistema fa uscire i numeri della massa.</p>

<h3>Progressioni</h3>
<p><b>Progressioni...</b>, nel menu della finestra, gioca la giocata mostrata (i suoi numeri e le sue
ruote) alzando la posta dopo ogni colpo perso, perch&eacute; una vincita restituisca tutto
ci&ograve; che si &egrave; speso pi&ugrave; il <b>Guadagno</b> voluto: in euro per ciclo vinto (10)
o in percentuale della spesa (20%). Le poste scritte danno le <b>proporzioni</b> fra le sorti
(<i>1 ambo + 0,50 terno</i> cresce come un'unica posta) e la posta del primo colpo, a meno che
<b>Primo colpo</b> non ne chieda una pi&ugrave; alta. Ogni colpo prende la posta pi&ugrave; piccola
ammessa (multipli di 0,05 &euro;, un colpo da 1 a 200 &euro;, mai meno del primo colpo) che con la
vincita pi&ugrave; piccola che la giocata pu&ograve; fare, netta della ritenuta dell'8 %, tiene il
guadagno. Il piano ha da 1 a 200 <b>Colpi</b>; si ferma prima se un colpo costerebbe pi&ugrave; di
200 &euro; o se la spesa del ciclo supererebbe il <b>Capitale</b>, e la finestra dice a quale colpo
e perch&eacute;. Il piano si rif&agrave; quando si smette di scrivere, o subito con <b>Calcola</b> (o Invio in un
campo); ogni riga dice le poste, il costo
del colpo, la spesa fino a l&igrave;, quanto paga netto una vincita in quel colpo e il guadagno che
lascia.</p>
<p>Accanto al piano, il suo <b>rischio</b> in cifre esatte: la probabilit&agrave; <i>p</i> che un
colpo vinca sulle ruote giocate, quella che il piano arrivi al guadagno nei suoi colpi (1 &minus; (1
&minus; <i>p</i>)<sup>n</sup>), quella di perdere tutta la spesa, il risultato atteso di un ciclo e
quello della stessa spesa giocata a posta fissa. Una progressione cambia come si distribuiscono
vincite e perdite, mai la resa attesa di ogni euro: il piano perde meno in media solo perch&eacute;
spende meno in media, e quando perde, perde tutto il ciclo. La pagina <i>Storico</i> segue il piano
dall'estrazione dopo quella mostrata all'ultima, nelle estrazioni in cui una ruota giocata ha i suoi
numeri, ciclo dopo ciclo (un ciclo finisce alla prima vincita o dopo l'ultimo colpo; quello che
l'archivio lascia a met&agrave; &egrave; <i>in corso</i>): quanti hanno raggiunto il guadagno, quanti
sono persi, la serie pi&ugrave; lunga di cicli persi, il punto pi&ugrave; basso a cui &egrave;
sceso il denaro e, nella pagina <i>Grafico</i>, il saldo colpo dopo colpo. Il calcolo sullo storico
mostra quanto &egrave; arrivato e si ferma con <b>Annulla</b>. <b>Salva rapporto...</b> salva il
piano, il rischio e lo storico in un file CSV.</p>

<h3>I file</h3>
<p><i>storico.txt</i>, l'archivio delle estrazioni, viene letto all'avvio; <i>giocateLotto.txt</i>
tiene le giocate salvate. Il programma in una cartella scompattata li tiene nella sua cartella e
nella cartella di lavoro; il programma installato li tiene tutti e due nella cartella dei dati
dell'utente. Su questo computer Quorvela usa:</p>
<ul>
<li><i>storico.txt</i>: <tt>{storico}</tt></li>
<li><i>giocateLotto.txt</i>: <tt>{giocate}</tt></li>
</ul>
)";

// The rules of a sistema condizionato as the table has them, so that a new rule is named here too.
QString ConditionRulesList() {
    // Turns a text of the rule table into a piece that can stand inside HTML. It captures nothing
    // and is used for both the key and the name of a rule.
    const auto text = [](std::string_view view) {
        // The length is passed along because a string_view need not end in a zero byte. Escaping
        // comes after decoding and turns <, >, & and the double quote into entities, so a rule
        // name such as "a < b" would show as written instead of opening a tag.
        return QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size())).toHtmlEscaped();
    };
    // Collects only the <li> items. The <ul> around them is in the guide's text, so adding one
    // here would nest a second list; with an empty table the result is an empty string and the
    // guide keeps an empty list.
    QString list;
    // The items appear in the order of the table, so reordering the rules there reorders them in
    // the guide.
    for (const ConditionRule& rule : kConditionRules) {
        // Picks the sample value shown after the colon, by the kind of bounds the rule takes. A
        // Range rule shows DA-A, the form of "pari:1-3" in the guide; a Numbers rule shows 7.21,
        // as in "fissi:7.21"; any other kind shows N, as in "decina:2". That last branch is a
        // catch-all, so a new kind of bounds would be shown as a single number until it gets a
        // branch of its own. The samples are plain literals without markup characters, which is
        // why they are not escaped.
        const QString written = rule.bounds == ConditionBounds::Range     ? QStringLiteral("DA-A")
                                : rule.bounds == ConditionBounds::Numbers ? QStringLiteral("7.21")
                                                                          : QStringLiteral("N");
        // The three texts are filled in by one call and in one pass. The two calls after it each
        // replace the lowest place still open, so least goes to %4 and most to %5; swapping them
        // would swap the limits shown. A rule with key k, name n, a single-number value and limits
        // 0 and 5 gives "k:N: n, da 0 a 5", with k:N in italics. The later calls scan the text
        // already filled in, so keys and names in the table must not contain a percent sign
        // followed by a digit.
        list += QStringLiteral("<li><i>%1:%2</i>: %3, da %4 a %5</li>")
                    .arg(text(rule.key), written, text(rule.name))
                    .arg(rule.least)
                    .arg(rule.most);
    }
    // The result is finished HTML whose variable texts have already been escaped, so it must go
    // into the page as it is. Escaping it again would show the <li> tags to the reader as text.
    return list;
}

}  // namespace

// The same words stand in the <h2> at the top of the guide, as a separate literal, so a change to
// one needs the same change to the other.
QString HelpGuideTitle() { return QStringLiteral("Guida di Quorvela"); }

// Both arguments are plain text, not HTML: they are escaped here, so a caller that escaped them
// beforehand would make the reader see the entities. They are shown exactly as passed, without
// checking that the place exists, and an empty string simply leaves nothing after the colon.
QString HelpGuideText(const QString& historyFolder, const QString& journalFolder) {
    // The constant is decoded into a new string, and each replace() changes that string and
    // returns it, so the constant keeps its marks for the next call. The marks here must match
    // those in the guide letter for letter, since replace() does nothing when it finds no match
    // and the reader would see the braces. The two places are escaped: a folder called "A&B" goes
    // in as "A&amp;B" and is shown correctly. The guide is a raw literal, so its text must not
    // contain a closing parenthesis directly followed by a double quote, which would end it early.
    return QString::fromUtf8(kGuide)
        .replace(QStringLiteral("{storico}"), historyFolder.toHtmlEscaped())
        .replace(QStringLiteral("{giocate}"), journalFolder.toHtmlEscaped())
        .replace(QStringLiteral("{condizioni}"), ConditionRulesList());
}
